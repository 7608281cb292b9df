#include "platform/FtpsClient.h"

#include <wx/filename.h>
#include <wx/tokenzr.h>

#include <curl/curl.h>
#include <openssl/ssl.h>
#include <openssl/bio.h>
#include <openssl/x509.h>

#include <cstdio>
#include <mutex>

#include <sys/stat.h>

namespace
{

void GlobalInit()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The SSL_CTX slot that points back at the client during a handshake.
int ClientIndex()
{
    static const int index = SSL_CTX_get_ex_new_index(0, nullptr, nullptr, nullptr, nullptr);
    return index;
}

int VerifyCallback(int preverifyOk, X509_STORE_CTX* store)
{
    SSL* ssl = static_cast<SSL*>(X509_STORE_CTX_get_ex_data(store, SSL_get_ex_data_X509_STORE_CTX_idx()));
    FtpsClient* client =
        ssl ? static_cast<FtpsClient*>(SSL_CTX_get_ex_data(SSL_get_SSL_CTX(ssl), ClientIndex())) : nullptr;
    return client ? client->OnVerifyCertificate(preverifyOk, store) : 0;
}

CURLcode SslContextCallback(CURL*, void* sslContext, void* client)
{
    static_cast<FtpsClient*>(client)->OnSslContext(sslContext);
    return CURLE_OK;
}

int DebugCallback(CURL*, curl_infotype type, char* data, size_t size, void* client)
{
    static_cast<FtpsClient*>(client)->OnDebugText(type, data, size);
    return 0;
}

// Larger pieces than libcurl's default of 64 KB keep a fast connection busy
// with fewer read callbacks and socket writes.
const long kUploadBufferSize = 1024L * 1024L;

size_t DiscardHeader(char*, size_t size, size_t count, void*)
{
    return size * count;
}

size_t AppendToString(char* data, size_t size, size_t count, void* target)
{
    static_cast<std::string*>(target)->append(data, size * count);
    return size * count;
}

wxString FromServerText(const std::string& text)
{
    wxString result = wxString::FromUTF8(text.data(), text.size());
    if (result.empty() && !text.empty())
        result = wxString(text.data(), wxConvISO8859_1, text.size());
    return result;
}

// A certificate name on one line ("CN=example.org, O=Example").
wxString X509NameText(X509_NAME* name)
{
    if (!name)
        return wxString();
    BIO* bio = BIO_new(BIO_s_mem());
    if (!bio)
        return wxString();
    X509_NAME_print_ex(bio, name, 0, XN_FLAG_ONELINE & ~ASN1_STRFLGS_ESC_MSB);
    char* data = nullptr;
    const long length = BIO_get_mem_data(bio, &data);
    const wxString text = length > 0 ? wxString::FromUTF8(data, size_t(length)) : wxString();
    BIO_free(bio);
    return text;
}

struct CurlList
{
    curl_slist* list = nullptr;
    ~CurlList() { curl_slist_free_all(list); }
    void Add(const wxString& text) { list = curl_slist_append(list, text.utf8_string().c_str()); }
};

} // namespace

struct FtpsClient::Request
{
    wxString url;
    bool noBody = false;
    FILE* upload = nullptr;
    curl_off_t uploadSize = -1;
    FILE* download = nullptr;
    std::string* body = nullptr;
    curl_slist* quote = nullptr;
};

FtpsClient::FtpsClient()
{
    GlobalInit();
}

bool FtpsClient::ActiveTlsSupported()
{
    // libcurl 7.x accepts the server's active data connection without
    // starting TLS on it.
    return curl_version_info(CURLVERSION_NOW)->version_num >= 0x080000;
}

FtpsClient::~FtpsClient()
{
    ResetHandle();
}

void FtpsClient::SetPassword(const wxString& password)
{
    m_password = password;
    m_log.SetSecret(password);
}

void FtpsClient::ResetHandle()
{
    if (m_curl)
        curl_easy_cleanup(static_cast<CURL*>(m_curl)); // sends QUIT on a live connection
    m_curl = nullptr;
    m_connected = false;
}

int FtpsClient::EffectivePort() const
{
    if (m_port > 0)
        return m_port;
    return m_security == Security::Implicit ? 990 : 21;
}

wxString FtpsClient::Url(const wxString& absolutePath, bool folder) const
{
    wxString host = m_host;
    if (host.Contains(":") && !host.StartsWith("["))
        host = "[" + host + "]";
    wxString url =
        wxString::Format("%s://%s:%d/", m_security == Security::Implicit ? "ftps" : "ftp", host, EffectivePort());
    if (absolutePath.empty())
        return url; // the login folder
    // "%2F" makes the path absolute; each component is escaped on its own.
    url += "%2F";
    wxStringTokenizer parts(absolutePath, "/", wxTOKEN_STRTOK);
    bool first = true;
    while (parts.HasMoreTokens())
    {
        const std::string part = parts.GetNextToken().utf8_string();
        char* escaped = curl_easy_escape(static_cast<CURL*>(m_curl), part.data(), static_cast<int>(part.size()));
        if (!first)
            url += "/";
        url += escaped;
        curl_free(escaped);
        first = false;
    }
    if (folder && !first)
        url += "/";
    return url;
}

bool FtpsClient::Fail(RemoteError error, const wxString& text)
{
    m_lastError = error;
    m_lastErrorText = m_log.Mask(text);
    m_log.Add(m_lastErrorText);
    return false;
}

bool FtpsClient::Succeed()
{
    m_lastError = RemoteError::None;
    m_lastErrorText.clear();
    return true;
}

bool FtpsClient::CheckPath(const wxString& path)
{
    if (!IsSafeRemotePath(path))
        return Fail(RemoteError::BadName, "The remote path contains a line break or NUL character.");
    return true;
}

bool FtpsClient::EnsureConnected()
{
    if (!m_connected || !m_curl)
        return Fail(RemoteError::NotConnected, "Not connected.");
    return true;
}

void FtpsClient::OnDebugText(int type, const char* data, size_t size)
{
    if (type != CURLINFO_TEXT && type != CURLINFO_HEADER_IN && type != CURLINFO_HEADER_OUT)
        return;
    wxString text = FromServerText(std::string(data, size));
    text.Trim(true);
    if (type == CURLINFO_HEADER_OUT)
    {
        if (text.Upper().StartsWith("PASS"))
            text = "PASS ****";
        m_awaitingCccReply = text.Upper() == "CCC";
        m_log.Add("> " + text);
    }
    else if (type == CURLINFO_HEADER_IN)
    {
        const wxString last = text.AfterLast('\n');
        if (!last.empty())
            m_lastReply = m_log.Mask(last);
        if (m_awaitingCccReply && !last.empty())
        {
            m_cccReply = m_lastReply;
            m_awaitingCccReply = false;
        }
        m_log.Add("< " + text);
    }
    else
        m_log.Add(text);
}

void FtpsClient::OnSslContext(void* sslContext)
{
    SSL_CTX* context = static_cast<SSL_CTX*>(sslContext);
    SSL_CTX_set_ex_data(context, ClientIndex(), this);
    SSL_CTX_set_verify(context, SSL_VERIFY_PEER, VerifyCallback);
}

int FtpsClient::OnVerifyCertificate(int preverifyOk, void* storeContext)
{
    X509_STORE_CTX* store = static_cast<X509_STORE_CTX*>(storeContext);
    X509* leaf = X509_STORE_CTX_get0_cert(store);
    if (leaf)
    {
        unsigned char* der = nullptr;
        const int length = i2d_X509(leaf, &der);
        if (length > 0)
            m_serverFingerprint = FormatSha256Fingerprint(der, static_cast<size_t>(length));
        OPENSSL_free(der);
        m_serverSubject = X509NameText(X509_get_subject_name(leaf));
        m_serverIssuer = X509NameText(X509_get_issuer_name(leaf));
    }
    if (!m_trustedFingerprint.empty())
    {
        // The user confirmed exactly this certificate: accept it whatever
        // its chain and name, and nothing else.
        const bool same =
            !m_serverFingerprint.empty() &&
            NormaliseFingerprint(m_serverFingerprint).IsSameAs(NormaliseFingerprint(m_trustedFingerprint), false);
        if (!same)
            m_certificateRejected = true;
        return same ? 1 : 0;
    }
    if (!preverifyOk)
    {
        m_certificateRejected = true;
        m_log.Add(wxString::Format("Certificate verification failed: %s",
                                   X509_verify_cert_error_string(X509_STORE_CTX_get_error(store))));
    }
    return preverifyOk;
}

bool FtpsClient::Perform(Request& request)
{
    CURL* curl = static_cast<CURL*>(m_curl);
    curl_easy_reset(curl); // keeps the connection, the TLS session cache and the DNS cache
    char errorBuffer[CURL_ERROR_SIZE] = {0};
    m_lastReply.clear();
    m_certificateRejected = false;

    const bool tls = m_security != Security::None;
    curl_easy_setopt(curl, CURLOPT_URL, request.url.utf8_string().c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp,ftps");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(curl, CURLOPT_DEBUGFUNCTION, DebugCallback);
    curl_easy_setopt(curl, CURLOPT_DEBUGDATA, this);
    curl_easy_setopt(curl, CURLOPT_USERNAME, m_user.utf8_string().c_str());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, m_password.utf8_string().c_str());
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, m_connectTimeout);
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, m_idleTimeout);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, m_idleTimeout);
    curl_easy_setopt(curl, CURLOPT_ACCEPTTIMEOUT_MS, m_idleTimeout * 1000L);
    curl_easy_setopt(curl, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_SINGLECWD));
    curl_easy_setopt(curl, CURLOPT_TRANSFERTEXT, m_binary ? 0L : 1L);
    // Size and date queries come back as header lines; the transcript has them.
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, DiscardHeader);
    if (!m_passive)
        curl_easy_setopt(curl, CURLOPT_FTPPORT, "-");
    if (tls)
    {
        curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
        curl_easy_setopt(curl, CURLOPT_FTPSSLAUTH, static_cast<long>(CURLFTPAUTH_TLS));
        // Data connections resume the control connection's TLS session.
        // Servers that insist on that (vsftpd does by default) refuse the
        // second data connection under TLS 1.3, whose tickets change with
        // every connection, so FTPS stays at TLS 1.2.
        curl_easy_setopt(curl, CURLOPT_SSL_SESSIONID_CACHE, 1L);
        curl_easy_setopt(curl, CURLOPT_SSLVERSION,
                         static_cast<long>(CURL_SSLVERSION_TLSv1_2 | CURL_SSLVERSION_MAX_TLSv1_2));
        const bool trusted = !m_trustedFingerprint.empty();
        // With a confirmed fingerprint the verify callback alone decides.
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, trusted ? 0L : 1L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, trusted ? 0L : 2L);
        curl_easy_setopt(curl, CURLOPT_SSL_CTX_FUNCTION, SslContextCallback);
        curl_easy_setopt(curl, CURLOPT_SSL_CTX_DATA, this);
        if (m_clearControlChannel)
            curl_easy_setopt(curl, CURLOPT_FTP_SSL_CCC, static_cast<long>(CURLFTPSSL_CCC_ACTIVE));
    }
    if (request.noBody)
    {
        curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
        curl_easy_setopt(curl, CURLOPT_FILETIME, 1L);
    }
    if (request.quote)
        curl_easy_setopt(curl, CURLOPT_QUOTE, request.quote);
    if (request.upload)
    {
        curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(curl, CURLOPT_UPLOAD_BUFFERSIZE, kUploadBufferSize);
        curl_easy_setopt(curl, CURLOPT_READDATA, request.upload);
        curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, request.uploadSize);
    }
    if (request.download)
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, request.download);
    else if (request.body)
    {
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, AppendToString);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, request.body);
    }
    else
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, DiscardHeader);

    const CURLcode code = curl_easy_perform(curl);
    if (code == CURLE_OK)
        return Succeed();

    wxString text = errorBuffer[0] ? wxString::FromUTF8(errorBuffer) : wxString(curl_easy_strerror(code));
    const bool withReply = !m_lastReply.empty() && m_lastReply.length() >= 3 && m_lastReply[0] >= '4';
    if (withReply)
        text += "\nServer replied: " + m_lastReply;
    RemoteError error = RemoteError::Failed;
    switch (code)
    {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_GOT_NOTHING:
        error = m_connected ? RemoteError::Failed : RemoteError::CannotConnect;
        break;
    case CURLE_LOGIN_DENIED:
        error = RemoteError::LoginFailed;
        break;
    case CURLE_REMOTE_ACCESS_DENIED:
    case CURLE_QUOTE_ERROR:
    case CURLE_REMOTE_FILE_NOT_FOUND:
    case CURLE_UPLOAD_FAILED:
    case CURLE_FTP_COULDNT_RETR_FILE:
    case CURLE_REMOTE_DISK_FULL:
    case CURLE_REMOTE_FILE_EXISTS:
        error = RemoteError::Refused;
        break;
    case CURLE_PARTIAL_FILE:
        error = withReply ? RemoteError::Refused : RemoteError::Incomplete;
        break;
    case CURLE_WRITE_ERROR:
    case CURLE_READ_ERROR:
        error = RemoteError::LocalFileError;
        break;
    case CURLE_PEER_FAILED_VERIFICATION:
        error = RemoteError::UntrustedCertificate;
        break;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_USE_SSL_FAILED:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
        error = RemoteError::TlsFailed;
        break;
    default:
        break;
    }
    if (m_certificateRejected)
        error = RemoteError::UntrustedCertificate;
    if (error == RemoteError::UntrustedCertificate)
        text = wxString::Format("The server's certificate could not be verified (%s).\nSHA-256 fingerprint: %s", text,
                                m_serverFingerprint.empty() ? wxString("unknown") : m_serverFingerprint);
    return Fail(error, text);
}

bool FtpsClient::Connect()
{
    ResetHandle();
    m_currentDir.clear();
    m_entries.clear();
    m_serverFingerprint.clear();
    m_serverSubject.clear();
    m_serverIssuer.clear();
    if (m_host.empty())
        return Fail(RemoteError::CannotConnect, "No host name is set.");
    if (!CheckPath(m_host) || !CheckPath(m_user))
        return false;
    if (!IsSafeRemotePath(m_password))
        return Fail(RemoteError::BadName, "The password contains a line break or NUL character.");
    if (m_security != Security::None && !m_passive && !ActiveTlsSupported())
        return Fail(RemoteError::Failed, "Active mode with TLS needs libcurl 8.0 or later (older versions send the "
                                         "data unencrypted). Choose passive mode for this location.");
    m_curl = curl_easy_init();
    if (!m_curl)
        return Fail(RemoteError::Failed, "The FTP client cannot be created.");
    m_log.Add(wxString::Format("Connecting to %s:%d", m_host, EffectivePort()));
    Request request;
    request.url = Url(wxString(), true);
    request.noBody = true;
    if (!Perform(request))
    {
        ResetHandle();
        return false;
    }
    const char* entryPath = nullptr;
    curl_easy_getinfo(static_cast<CURL*>(m_curl), CURLINFO_FTP_ENTRY_PATH, &entryPath);
    m_currentDir = entryPath && *entryPath ? ResolveRemotePath("/", wxString::FromUTF8(entryPath)) : wxString("/");
    m_connected = true;
    return Succeed();
}

bool FtpsClient::ClearControlChannel()
{
    if (!EnsureConnected())
        return false;
    if (m_security == Security::None)
        return Fail(RemoteError::Failed, "The control channel is not encrypted.");
    const wxString folder = m_currentDir;
    m_clearControlChannel = true;
    m_cccReply.clear();
    if (Connect())
    {
        m_currentDir = folder;
        if (m_cccReply.StartsWith("2"))
            return true;
        // libcurl goes on encrypted when the server refuses CCC.
        m_clearControlChannel = false;
        return Fail(RemoteError::Refused, "The server did not clear the control channel: " +
                                              (m_cccReply.empty() ? wxString("no answer") : m_cccReply));
    }
    const RemoteError error = m_lastError;
    const wxString text = m_lastErrorText;
    m_clearControlChannel = false;
    if (Connect())
        m_currentDir = folder;
    m_lastError = error;
    m_lastErrorText = text;
    return false;
}

bool FtpsClient::Disconnect()
{
    if (m_curl)
        m_log.Add("Closing the connection");
    ResetHandle();
    m_currentDir.clear();
    return Succeed();
}

bool FtpsClient::GetCurrentRemoteDir(wxString& folder)
{
    if (!EnsureConnected())
        return false;
    folder = m_currentDir;
    return Succeed();
}

bool FtpsClient::ChangeRemoteDir(const wxString& folder)
{
    if (!EnsureConnected() || !CheckPath(folder))
        return false;
    const wxString target = Resolve(folder);
    Request request;
    request.url = Url(target, true);
    request.noBody = true;
    if (!Perform(request))
        return false;
    m_currentDir = target;
    return true;
}

bool FtpsClient::RunCommands(const std::vector<wxString>& commands)
{
    CurlList list;
    for (const wxString& command : commands)
        list.Add(command);
    Request request;
    request.url = Url(wxString(), true);
    request.noBody = true;
    request.quote = list.list;
    return Perform(request);
}

bool FtpsClient::CreateRemoteDir(const wxString& folder)
{
    if (!EnsureConnected() || !CheckPath(folder))
        return false;
    return RunCommands({"MKD " + Resolve(folder)});
}

bool FtpsClient::RemoveRemoteDir(const wxString& folder)
{
    if (!EnsureConnected() || !CheckPath(folder))
        return false;
    return RunCommands({"RMD " + Resolve(folder)});
}

bool FtpsClient::DeleteRemoteFile(const wxString& path)
{
    if (!EnsureConnected() || !CheckPath(path))
        return false;
    return RunCommands({"DELE " + Resolve(path)});
}

bool FtpsClient::RenameRemoteFile(const wxString& from, const wxString& to)
{
    if (!EnsureConnected() || !CheckPath(from) || !CheckPath(to))
        return false;
    return RunCommands({"RNFR " + Resolve(from), "RNTO " + Resolve(to)});
}

bool FtpsClient::SetPermissions(const wxString& path, int permissions)
{
    if (!EnsureConnected() || !CheckPath(path))
        return false;
    return RunCommands({wxString::Format("SITE CHMOD %o %s", permissions & 07777, Resolve(path))});
}

bool FtpsClient::PutFile(const wxString& localPath, const wxString& remotePath)
{
    if (!EnsureConnected() || !CheckPath(remotePath))
        return false;
    const wxString target = Resolve(remotePath);
    if (target == "/")
        return Fail(RemoteError::BadName, "The remote path names no file.");
    FILE* file = std::fopen(localPath.utf8_string().c_str(), "rb");
    if (!file)
        return Fail(RemoteError::LocalFileError, wxString::Format("Cannot read '%s'.", localPath));
    struct stat info;
    if (fstat(fileno(file), &info) != 0 || !S_ISREG(info.st_mode))
    {
        std::fclose(file);
        return Fail(RemoteError::LocalFileError, wxString::Format("'%s' is not a readable file.", localPath));
    }
    m_log.Add(wxString::Format("Uploading '%s' to '%s'", localPath, target));
    Request request;
    request.url = Url(target, false);
    request.upload = file;
    request.uploadSize = static_cast<curl_off_t>(info.st_size);
    const bool ok = Perform(request);
    std::fclose(file);
    if (!ok)
        return false;
    // libcurl has seen the server's final reply (226 or 250); a transfer
    // that sent less than the file is still not a sent file.
    curl_off_t sent = 0;
    curl_easy_getinfo(static_cast<CURL*>(m_curl), CURLINFO_SIZE_UPLOAD_T, &sent);
    if (sent != request.uploadSize)
        return Fail(RemoteError::Incomplete,
                    wxString::Format("Only %lld of %lld bytes of '%s' were sent.", static_cast<long long>(sent),
                                     static_cast<long long>(request.uploadSize), localPath));
    // And the server must hold all of it (when it tells sizes at all).
    Request sizeRequest;
    sizeRequest.url = request.url;
    sizeRequest.noBody = true;
    if (!Perform(sizeRequest))
        return false;
    curl_off_t stored = -1;
    curl_easy_getinfo(static_cast<CURL*>(m_curl), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &stored);
    if (stored >= 0 && stored != request.uploadSize)
        return Fail(RemoteError::Incomplete,
                    wxString::Format("The server holds %lld of %lld bytes of '%s'.", static_cast<long long>(stored),
                                     static_cast<long long>(request.uploadSize), target));
    return true;
}

bool FtpsClient::GetFile(const wxString& remotePath, const wxString& localPath)
{
    if (!EnsureConnected() || !CheckPath(remotePath))
        return false;
    const wxString source = Resolve(remotePath);
    // The size first, so that a download that ends early is recognised even
    // when the server does not announce the size itself.
    Request sizeRequest;
    sizeRequest.url = Url(source, false);
    sizeRequest.noBody = true;
    if (!Perform(sizeRequest))
        return false;
    curl_off_t expected = -1;
    curl_easy_getinfo(static_cast<CURL*>(m_curl), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);

    PartialDownloadFile target(localPath);
    if (!target.IsOk())
        return Fail(RemoteError::LocalFileError, target.ErrorText());
    m_log.Add(wxString::Format("Downloading '%s' to '%s'", source, localPath));
    Request request;
    request.url = Url(source, false);
    request.download = target.Stream();
    if (!Perform(request))
        return false;
    curl_off_t received = 0;
    curl_easy_getinfo(static_cast<CURL*>(m_curl), CURLINFO_SIZE_DOWNLOAD_T, &received);
    if (expected >= 0 && received != expected)
        return Fail(RemoteError::Incomplete,
                    wxString::Format("Only %lld of %lld bytes of '%s' arrived.", static_cast<long long>(received),
                                     static_cast<long long>(expected), source));
    if (!target.Commit())
        return Fail(RemoteError::LocalFileError, target.ErrorText());
    return true;
}

int FtpsClient::GetDirCount()
{
    m_entries.clear();
    if (!EnsureConnected())
        return -1;
    m_listing.clear();
    Request request;
    request.url = Url(m_currentDir, true);
    request.body = &m_listing;
    if (!Perform(request))
        return -1;
    const wxDateTime now = wxDateTime::Now();
    size_t start = 0;
    while (start < m_listing.size())
    {
        size_t end = m_listing.find('\n', start);
        if (end == std::string::npos)
            end = m_listing.size();
        std::string line = m_listing.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.find('\0') != std::string::npos)
        {
            m_log.Add("Dropped a listed name that contains a NUL character");
            continue;
        }
        RemoteEntry entry;
        if (!ParseListLine(FromServerText(line), entry, now))
            continue;
        if (!IsAcceptableRemoteName(entry.name))
        {
            m_log.Add(wxString::Format("Dropped the listed name '%s', which cannot be a file name", entry.name));
            continue;
        }
        m_entries.push_back(entry);
    }
    m_listing.clear();
    return static_cast<int>(m_entries.size());
}

wxString FtpsClient::GetFilename(int index) const
{
    return index >= 0 && static_cast<size_t>(index) < m_entries.size() ? m_entries[index].name : wxString();
}

bool FtpsClient::GetIsDirectory(int index) const
{
    return index >= 0 && static_cast<size_t>(index) < m_entries.size() && m_entries[index].isFolder;
}

int64_t FtpsClient::GetSize(int index) const
{
    return index >= 0 && static_cast<size_t>(index) < m_entries.size() ? m_entries[index].size : -1;
}

wxDateTime FtpsClient::GetLastModDt(int index) const
{
    return index >= 0 && static_cast<size_t>(index) < m_entries.size() ? m_entries[index].modified : wxDateTime();
}
