#include "platform/Download.h"
#include "platform/FileCreationMask.h"

#include <wx/filename.h>

#include <curl/curl.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

void GlobalInit()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct UrlDeleter
{
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
using UrlHandle = std::unique_ptr<CURLU, UrlDeleter>;

struct EasyDeleter
{
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};

struct CurlStringDeleter
{
    void operator()(char* text) const { curl_free(text); }
};
using CurlString = std::unique_ptr<char, CurlStringDeleter>;

// Parses an address; blanks are accepted and sent percent-encoded.
UrlHandle ParseUrl(const wxString& url)
{
    UrlHandle handle(curl_url());
    if (!handle)
        return nullptr;
    const wxScopedCharBuffer utf8 = url.utf8_str();
    if (curl_url_set(handle.get(), CURLUPART_URL, utf8.data(), CURLU_ALLOW_SPACE) != CURLUE_OK)
        return nullptr;
    return handle;
}

bool HasDownloadScheme(CURLU* url)
{
    char* raw = nullptr;
    if (curl_url_get(url, CURLUPART_SCHEME, &raw, 0) != CURLUE_OK)
        return false;
    const CurlString scheme(raw);
    return std::strcmp(scheme.get(), "http") == 0 || std::strcmp(scheme.get(), "https") == 0;
}

// Where the body goes while it arrives.
class Sink
{
public:
    virtual ~Sink() = default;
    virtual bool Write(const char* data, size_t size) = 0;
};

class MemorySink : public Sink
{
public:
    explicit MemorySink(wxMemoryBuffer& buffer) : m_buffer(buffer) {}
    bool Write(const char* data, size_t size) override
    {
        m_buffer.AppendData(data, size);
        return true;
    }

private:
    wxMemoryBuffer& m_buffer;
};

// A temporary file in the target's folder, renamed over the target by
// Commit and removed otherwise.
class TempFileSink : public Sink
{
public:
    explicit TempFileSink(const wxString& target) : m_target(target)
    {
        wxFileName name(target);
        m_temp = name.GetPath(wxPATH_GET_VOLUME | wxPATH_GET_SEPARATOR) + "." + name.GetFullName() + ".partXXXXXX";
        std::string templ(m_temp.fn_str());
        const int fd = mkostemp(templ.data(), O_CLOEXEC);
        if (fd < 0)
        {
            m_error = std::strerror(errno);
            return;
        }
        m_temp = wxString(templ.c_str(), *wxConvFileName);
        // mkostemp makes the file private; the finished file gets the mode
        // that any other new file of the program gets.
        fchmod(fd, 0666 & ~CurrentUmask());
        m_file = fdopen(fd, "wb");
        if (!m_file)
        {
            m_error = std::strerror(errno);
            close(fd);
            unlink(templ.c_str());
        }
    }

    ~TempFileSink() override
    {
        if (m_file)
        {
            std::fclose(m_file);
            unlink(m_temp.fn_str());
        }
    }

    bool IsOk() const { return m_file != nullptr; }
    const wxString& Error() const { return m_error; }

    bool Write(const char* data, size_t size) override
    {
        if (std::fwrite(data, 1, size, m_file) == size)
            return true;
        m_error = std::strerror(errno);
        return false;
    }

    bool Commit()
    {
        bool ok = std::fflush(m_file) == 0 && fsync(fileno(m_file)) == 0;
        ok = std::fclose(m_file) == 0 && ok;
        m_file = nullptr;
        if (ok)
            ok = std::rename(m_temp.fn_str(), m_target.fn_str()) == 0;
        if (!ok)
        {
            m_error = std::strerror(errno);
            unlink(m_temp.fn_str());
        }
        return ok;
    }

private:
    wxString m_target;
    wxString m_temp;
    wxString m_error;
    FILE* m_file = nullptr;
};

struct Transfer
{
    Sink* sink = nullptr;
    uint64_t maxBytes = 0;
    uint64_t received = 0;
    bool tooLarge = false;
    bool sinkFailed = false;
};

size_t OnData(char* data, size_t size, size_t count, void* user)
{
    Transfer& transfer = *static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    if (transfer.received + bytes > transfer.maxBytes)
    {
        transfer.tooLarge = true;
        return 0; // aborts the transfer
    }
    if (!transfer.sink->Write(data, bytes))
    {
        transfer.sinkFailed = true;
        return 0;
    }
    transfer.received += bytes;
    return bytes;
}

DownloadStatus StatusOf(CURLcode code)
{
    switch (code)
    {
    case CURLE_OK:
        return DownloadStatus::Ok;
    case CURLE_UNSUPPORTED_PROTOCOL:
        return DownloadStatus::UnsupportedScheme;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
        return DownloadStatus::CannotConnect;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
        return DownloadStatus::TlsError;
    case CURLE_HTTP_RETURNED_ERROR:
        return DownloadStatus::HttpError;
    case CURLE_FILESIZE_EXCEEDED:
        return DownloadStatus::TooLarge;
    case CURLE_OPERATION_TIMEDOUT:
        return DownloadStatus::TimedOut;
    case CURLE_PARTIAL_FILE:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM:
    case CURLE_BAD_CONTENT_ENCODING:
        return DownloadStatus::Interrupted;
    default:
        return DownloadStatus::Failed;
    }
}

DownloadResult Fetch(const wxString& url, Sink& sink, const DownloadOptions& options)
{
    DownloadResult result;
    UrlHandle parsed = ParseUrl(url);
    if (!parsed || !HasDownloadScheme(parsed.get()))
    {
        result.status = DownloadStatus::UnsupportedScheme;
        result.message = "only http and https addresses can be downloaded";
        return result;
    }

    GlobalInit();
    std::unique_ptr<CURL, EasyDeleter> curl(curl_easy_init());
    if (!curl)
    {
        result.message = "cannot start a transfer";
        return result;
    }

    Transfer transfer;
    transfer.sink = &sink;
    transfer.maxBytes = options.maxBytes;
    char errorText[CURL_ERROR_SIZE] = "";

    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_CURLU, parsed.get());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, options.maxRedirects);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, options.connectTimeoutSeconds);
    curl_easy_setopt(c, CURLOPT_TIMEOUT, options.timeoutSeconds);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, options.stallTimeoutSeconds);
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBytes));
    curl_easy_setopt(c, CURLOPT_ACCEPT_ENCODING, ""); // every encoding libcurl can decode
    curl_easy_setopt(c, CURLOPT_USERAGENT, "Corvela/13");
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, OnData);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);
    // --- added by LEAF2: https-only transfers, user agent, private authorities
    const wxScopedCharBuffer userAgent = options.userAgent.utf8_str();
    if (!options.userAgent.empty())
        curl_easy_setopt(c, CURLOPT_USERAGENT, userAgent.data());
    const wxScopedCharBuffer caFile = options.caFile.fn_str();
    if (!options.caFile.empty())
        curl_easy_setopt(c, CURLOPT_CAINFO, caFile.data());
    if (options.httpsOnly)
    {
        curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https");
        curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    }
    // --- end LEAF2
    // --- added by SHELLC: an empty url-encoded form POST
    if (options.postEmptyForm)
    {
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, "");
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE, 0L);
    }
    // --- end SHELLC

    const CURLcode code = curl_easy_perform(c);

    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &result.httpStatus);
    char* effective = nullptr;
    if (curl_easy_getinfo(c, CURLINFO_EFFECTIVE_URL, &effective) == CURLE_OK && effective)
        result.finalUrl = wxString::FromUTF8(effective);
    char* contentType = nullptr;
    if (curl_easy_getinfo(c, CURLINFO_CONTENT_TYPE, &contentType) == CURLE_OK && contentType)
        result.contentType = wxString::FromUTF8(contentType);
    result.bytes = transfer.received;

    if (transfer.tooLarge)
        result.status = DownloadStatus::TooLarge;
    else if (transfer.sinkFailed)
        result.status = DownloadStatus::WriteError;
    else
        result.status = StatusOf(code);
    if (result.status != DownloadStatus::Ok)
    {
        result.message = wxString::FromUTF8(*errorText ? errorText : curl_easy_strerror(code));
        if (result.status == DownloadStatus::TooLarge)
            result.message =
                wxString::Format("more than %llu bytes", static_cast<unsigned long long>(options.maxBytes));
    }
    return result;
}

} // namespace

bool IsDownloadUrl(const wxString& url)
{
    const wxString lower = url.Left(8).Lower();
    return lower.StartsWith("http://") || lower.StartsWith("https://");
}

DownloadResult DownloadToFile(const wxString& url, const wxString& targetPath, const DownloadOptions& options)
{
    if (!IsDownloadUrl(url))
    {
        DownloadResult result;
        result.status = DownloadStatus::UnsupportedScheme;
        result.message = "only http and https addresses can be downloaded";
        return result;
    }
    TempFileSink sink(targetPath);
    if (!sink.IsOk())
    {
        DownloadResult result;
        result.status = DownloadStatus::WriteError;
        result.message = sink.Error();
        return result;
    }
    DownloadResult result = Fetch(url, sink, options);
    if (result.IsOk() && !sink.Commit())
    {
        result.status = DownloadStatus::WriteError;
        result.message = sink.Error();
    }
    return result;
}

DownloadResult DownloadToMemory(const wxString& url, wxMemoryBuffer& data, const DownloadOptions& options)
{
    data.Clear();
    MemorySink sink(data);
    DownloadResult result = Fetch(url, sink, options);
    if (!result.IsOk())
        data.Clear();
    return result;
}

wxString ResolveUrl(const wxString& base, const wxString& link)
{
    UrlHandle handle = ParseUrl(base);
    if (!handle)
        return wxString();
    const wxScopedCharBuffer utf8 = link.utf8_str();
    // Setting a relative address on a parsed one resolves it against it.
    if (curl_url_set(handle.get(), CURLUPART_URL, utf8.data(), CURLU_ALLOW_SPACE | CURLU_NON_SUPPORT_SCHEME) !=
        CURLUE_OK)
        return wxString();
    char* raw = nullptr;
    if (curl_url_get(handle.get(), CURLUPART_URL, &raw, 0) != CURLUE_OK)
        return wxString();
    const CurlString resolved(raw);
    wxString url = wxString::FromUTF8(resolved.get());
    url.Replace(" ", "%20"); // accepted on entry, sent encoded
    return url;
}
