#include "platform/Download.h"
#include "tests/platform/RawHttpServer.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filename.h>

#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <chrono>
#include <string>
#include <sys/stat.h>

using namespace std::chrono_literals;

namespace
{

class TempFolder
{
public:
    TempFolder()
    {
        m_path = wxFileName::CreateTempFileName("download");
        wxRemoveFile(m_path);
        wxFileName::Mkdir(m_path);
    }
    ~TempFolder() { wxFileName::Rmdir(m_path, wxPATH_RMDIR_RECURSIVE); }
    wxString File(const wxString& name) const { return m_path + "/" + name; }

    // Every file in the folder, hidden ones included.
    wxArrayString Files() const
    {
        wxArrayString files;
        wxDir::GetAllFiles(m_path, &files, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
        return files;
    }

private:
    wxString m_path;
};

std::string ReadFile(const wxString& path)
{
    wxFFile file(path, "rb");
    std::string data;
    if (file.IsOpened())
    {
        data.resize(static_cast<size_t>(file.Length()));
        file.Read(data.data(), data.size());
    }
    return data;
}

void WriteFile(const wxString& path, const std::string& data)
{
    wxFFile file(path, "wb");
    file.Write(data.data(), data.size());
}

std::string Payload(size_t size)
{
    std::string data(size, '\0');
    for (size_t i = 0; i < size; ++i)
        data[i] = static_cast<char>((i * 131 + 7) % 251);
    return data;
}

DownloadOptions QuickOptions()
{
    DownloadOptions options;
    options.connectTimeoutSeconds = 5;
    options.timeoutSeconds = 20;
    options.stallTimeoutSeconds = 5;
    return options;
}

class DownloadTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_server.Add("/picture.png", RawHttpServer::Body(m_payload, "image/png"));
        m_server.Add("/page.html", RawHttpServer::Body("<html></html>", "text/html; charset=utf-8"));
        m_server.Add("/with%20space.png", RawHttpServer::Body("spaced"));
        m_server.Add(
            "/drop", [](int socket, RawHttpServer&)
            { RawHttpServer::Send(socket, RawHttpServer::Head(200, "Content-Length: 3000\r\n") + Payload(1500)); });
        m_server.Add("/drop-chunked",
                     [](int socket, RawHttpServer&)
                     {
                         RawHttpServer::Send(socket, RawHttpServer::Head(200, "Transfer-Encoding: chunked\r\n") +
                                                         "10\r\n0123456789abcdef\r\n10\r\n01234");
                     });
        m_server.Add(
            "/big-declared", [](int socket, RawHttpServer&)
            { RawHttpServer::Send(socket, RawHttpServer::Head(200, "Content-Length: 5000\r\n") + Payload(5000)); });
        m_server.Add("/big-chunked",
                     [](int socket, RawHttpServer&)
                     {
                         std::string answer = RawHttpServer::Head(200, "Transfer-Encoding: chunked\r\n");
                         for (int i = 0; i < 10; ++i)
                             answer += "3e8\r\n" + Payload(1000) + "\r\n";
                         RawHttpServer::Send(socket, answer + "0\r\n\r\n");
                     });
        m_server.Add(
            "/missing", [](int socket, RawHttpServer&)
            { RawHttpServer::Send(socket, RawHttpServer::Head(404, "Content-Length: 13\r\n") + "error page..."); });
        m_server.Add("/redirect",
                     [this](int socket, RawHttpServer&)
                     {
                         RawHttpServer::Send(socket,
                                             RawHttpServer::Head(302, "Location: " + m_server.Url("/picture.png") +
                                                                          "\r\nContent-Length: 0\r\n"));
                     });
        m_server.Add("/redirect-file",
                     [](int socket, RawHttpServer&) {
                         RawHttpServer::Send(
                             socket,
                             RawHttpServer::Head(302, "Location: file:///etc/hostname\r\nContent-Length: 0\r\n"));
                     });
        m_server.Add("/stall",
                     [](int socket, RawHttpServer& server)
                     {
                         RawHttpServer::Send(socket,
                                             RawHttpServer::Head(200, "Content-Length: 100\r\n") + "0123456789");
                         server.Pause(5000ms);
                     });
        m_server.Start();
    }

    const std::string m_payload = Payload(70000);
    RawHttpServer m_server;
    TempFolder m_folder;
};

// A TLS server with a freshly made self-signed certificate for 127.0.0.1.
class SelfSignedTlsServer
{
public:
    SelfSignedTlsServer()
    {
        m_key = EVP_EC_gen("P-256");
        m_cert = X509_new();
        X509_set_version(m_cert, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(m_cert), 1);
        X509_gmtime_adj(X509_getm_notBefore(m_cert), -60);
        X509_gmtime_adj(X509_getm_notAfter(m_cert), 3600);
        X509_set_pubkey(m_cert, m_key);
        X509_NAME* name = X509_get_subject_name(m_cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        X509_set_issuer_name(m_cert, name);
        X509_sign(m_cert, m_key, EVP_sha256());
        m_ctx = SSL_CTX_new(TLS_server_method());
        SSL_CTX_use_certificate(m_ctx, m_cert);
        SSL_CTX_use_PrivateKey(m_ctx, m_key);

        m_listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        socklen_t length = sizeof(address);
        getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
        listen(m_listener, 4);
        m_thread = std::thread([this] { Serve(); });
    }

    ~SelfSignedTlsServer()
    {
        shutdown(m_listener, SHUT_RDWR);
        m_thread.join();
        close(m_listener);
        SSL_CTX_free(m_ctx);
        X509_free(m_cert);
        EVP_PKEY_free(m_key);
    }

    std::string Url(const std::string& path) const { return "https://127.0.0.1:" + std::to_string(m_port) + path; }
    bool HandshakeSucceeded() const { return m_handshakeSucceeded; }

private:
    void Serve()
    {
        const int client = accept(m_listener, nullptr, nullptr);
        if (client < 0)
            return;
        SSL* ssl = SSL_new(m_ctx);
        SSL_set_fd(ssl, client);
        if (SSL_accept(ssl) == 1)
        {
            m_handshakeSucceeded = true;
            char buffer[4096];
            SSL_read(ssl, buffer, sizeof(buffer));
            const std::string answer = "HTTP/1.1 200 OK\r\nContent-Length: 6\r\nConnection: close\r\n\r\nsecret";
            SSL_write(ssl, answer.data(), static_cast<int>(answer.size()));
            SSL_shutdown(ssl);
        }
        SSL_free(ssl);
        close(client);
    }

    EVP_PKEY* m_key = nullptr;
    X509* m_cert = nullptr;
    SSL_CTX* m_ctx = nullptr;
    int m_listener = -1;
    int m_port = 0;
    std::thread m_thread;
    std::atomic<bool> m_handshakeSucceeded{false};
};

} // namespace

TEST_F(DownloadTest, DownloadsIntoTargetFile)
{
    const wxString target = m_folder.File("picture.png");
    const DownloadResult result = DownloadToFile(m_server.Url("/picture.png"), target, QuickOptions());
    ASSERT_TRUE(result.IsOk()) << result.message;
    EXPECT_EQ(result.httpStatus, 200);
    EXPECT_EQ(result.bytes, m_payload.size());
    EXPECT_EQ(result.contentType, "image/png");
    EXPECT_EQ(ReadFile(target), m_payload);
    EXPECT_EQ(m_folder.Files().size(), 1u) << "no temporary file left behind";

    // The finished file has the usual mode of new files, not the private
    // mode of the temporary file.
    const mode_t mask = umask(022);
    umask(mask);
    struct stat info;
    ASSERT_EQ(stat(target.fn_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask);
}

TEST_F(DownloadTest, ReplacesAnExistingTarget)
{
    const wxString target = m_folder.File("picture.png");
    WriteFile(target, "old content");
    ASSERT_TRUE(DownloadToFile(m_server.Url("/picture.png"), target, QuickOptions()).IsOk());
    EXPECT_EQ(ReadFile(target), m_payload);
}

TEST_F(DownloadTest, BrokenDownloadNeverReachesTheTarget)
{
    const struct
    {
        const char* path;
        DownloadStatus status;
    } cases[] = {
        {"/drop", DownloadStatus::Interrupted},     {"/drop-chunked", DownloadStatus::Interrupted},
        {"/missing", DownloadStatus::HttpError},    {"/big-declared", DownloadStatus::TooLarge},
        {"/big-chunked", DownloadStatus::TooLarge},
    };
    DownloadOptions options = QuickOptions();
    options.maxBytes = 4096;
    for (const auto& c : cases)
    {
        const wxString fresh = m_folder.File("fresh.bin");
        const DownloadResult result = DownloadToFile(m_server.Url(c.path), fresh, options);
        EXPECT_EQ(result.status, c.status) << c.path << ": " << result.message;
        EXPECT_FALSE(result.message.empty()) << c.path;
        EXPECT_FALSE(wxFileExists(fresh)) << c.path;

        // A file already in the cache stays as it was.
        const wxString cached = m_folder.File("cached.bin");
        WriteFile(cached, "good old file");
        EXPECT_FALSE(DownloadToFile(m_server.Url(c.path), cached, options).IsOk()) << c.path;
        EXPECT_EQ(ReadFile(cached), "good old file") << c.path;
        EXPECT_EQ(m_folder.Files().size(), 1u) << c.path << ": no temporary file left behind";
        wxRemoveFile(cached);
    }
}

TEST_F(DownloadTest, ReportsHttpStatusOfErrors)
{
    const DownloadResult result = DownloadToFile(m_server.Url("/missing"), m_folder.File("x"), QuickOptions());
    EXPECT_EQ(result.status, DownloadStatus::HttpError);
    EXPECT_EQ(result.httpStatus, 404);
}

TEST_F(DownloadTest, OnlyHttpAndHttpsAreAccepted)
{
    const wxString target = m_folder.File("target");
    for (const char* url : {"ftp://127.0.0.1/file", "file:///etc/hostname", "FILE:///etc/hostname",
                            "gopher://127.0.0.1/", "javascript:alert(1)", "/etc/hostname", "", "http://"})
    {
        const DownloadResult result = DownloadToFile(url, target, QuickOptions());
        EXPECT_FALSE(result.IsOk()) << url;
        EXPECT_FALSE(wxFileExists(target)) << url;
        wxMemoryBuffer data;
        EXPECT_FALSE(DownloadToMemory(url, data, QuickOptions()).IsOk()) << url;
    }
    EXPECT_EQ(DownloadToFile("file:///etc/hostname", target).status, DownloadStatus::UnsupportedScheme);
    EXPECT_TRUE(m_server.Requests().empty());

    // Redirects are bound by the same rule.
    const DownloadResult redirected = DownloadToFile(m_server.Url("/redirect-file"), target, QuickOptions());
    EXPECT_EQ(redirected.status, DownloadStatus::UnsupportedScheme) << redirected.message;
    EXPECT_FALSE(wxFileExists(target));
    EXPECT_TRUE(m_folder.Files().empty());
}

TEST_F(DownloadTest, FollowsRedirectsAndReportsFinalAddress)
{
    wxMemoryBuffer data;
    const DownloadResult result = DownloadToMemory(m_server.Url("/redirect"), data, QuickOptions());
    ASSERT_TRUE(result.IsOk()) << result.message;
    EXPECT_EQ(result.finalUrl, m_server.Url("/picture.png"));
    EXPECT_EQ(std::string(static_cast<const char*>(data.GetData()), data.GetDataLen()), m_payload);
}

TEST_F(DownloadTest, DownloadsIntoMemory)
{
    wxMemoryBuffer data;
    data.AppendData("stale", 5);
    const DownloadResult page = DownloadToMemory(m_server.Url("/page.html"), data, QuickOptions());
    ASSERT_TRUE(page.IsOk()) << page.message;
    EXPECT_EQ(page.contentType, "text/html; charset=utf-8");
    EXPECT_EQ(std::string(static_cast<const char*>(data.GetData()), data.GetDataLen()), "<html></html>");

    DownloadOptions options = QuickOptions();
    options.maxBytes = 4096;
    EXPECT_EQ(DownloadToMemory(m_server.Url("/big-chunked"), data, options).status, DownloadStatus::TooLarge);
    EXPECT_EQ(data.GetDataLen(), 0u);
    options.maxBytes = 2000;
    EXPECT_EQ(DownloadToMemory(m_server.Url("/drop"), data, options).status, DownloadStatus::TooLarge);
    EXPECT_EQ(DownloadToMemory(m_server.Url("/drop"), data, QuickOptions()).status, DownloadStatus::Interrupted);
    EXPECT_EQ(data.GetDataLen(), 0u);
}

TEST_F(DownloadTest, BlanksInTheAddressAreEncoded)
{
    wxMemoryBuffer data;
    const DownloadResult result = DownloadToMemory(m_server.Url("/with space.png"), data, QuickOptions());
    ASSERT_TRUE(result.IsOk()) << result.message;
    EXPECT_EQ(m_server.Requests().back(), "/with%20space.png");
}

TEST_F(DownloadTest, StalledTransferTimesOut)
{
    DownloadOptions options = QuickOptions();
    options.timeoutSeconds = 1;
    const auto start = std::chrono::steady_clock::now();
    const wxString target = m_folder.File("stalled");
    const DownloadResult result = DownloadToFile(m_server.Url("/stall"), target, options);
    EXPECT_EQ(result.status, DownloadStatus::TimedOut) << result.message;
    EXPECT_LT(std::chrono::steady_clock::now() - start, 4s);
    EXPECT_FALSE(wxFileExists(target));
}

TEST_F(DownloadTest, MissingTargetFolderIsAWriteError)
{
    const DownloadResult result =
        DownloadToFile(m_server.Url("/picture.png"), m_folder.File("no/such/folder/file.png"), QuickOptions());
    EXPECT_EQ(result.status, DownloadStatus::WriteError);
    EXPECT_FALSE(result.message.empty());
}

TEST(Download, ClosedPortCannotConnect)
{
    int port = 0;
    {
        RawHttpServer closed; // bound, then released again
        port = closed.Port();
    }
    wxMemoryBuffer data;
    const DownloadResult result =
        DownloadToMemory(wxString::Format("http://127.0.0.1:%d/x", port), data, QuickOptions());
    EXPECT_EQ(result.status, DownloadStatus::CannotConnect) << result.message;
}

TEST(Download, SelfSignedCertificateIsRefused)
{
    SelfSignedTlsServer server;
    TempFolder folder;
    const wxString target = folder.File("secret.png");
    const DownloadResult result = DownloadToFile(server.Url("/secret.png"), target, QuickOptions());
    EXPECT_EQ(result.status, DownloadStatus::TlsError) << result.message;
    EXPECT_FALSE(server.HandshakeSucceeded());
    EXPECT_FALSE(wxFileExists(target));
    EXPECT_TRUE(folder.Files().empty());
}

TEST(Download, IsDownloadUrl)
{
    EXPECT_TRUE(IsDownloadUrl("http://example.com/a.png"));
    EXPECT_TRUE(IsDownloadUrl("HTTPS://example.com/"));
    EXPECT_FALSE(IsDownloadUrl("ftp://example.com/"));
    EXPECT_FALSE(IsDownloadUrl("images/http://x"));
    EXPECT_FALSE(IsDownloadUrl(""));
}

TEST(Download, ResolvesLinksAgainstThePage)
{
    const char* base = "http://example.com/site/pages/index.html?x=1";
    const struct
    {
        const char* link;
        const char* expected;
    } cases[] = {
        {"img/bg.png", "http://example.com/site/pages/img/bg.png"},
        {"../style.css", "http://example.com/site/style.css"},
        {"/root.js", "http://example.com/root.js"},
        {"//cdn.example.org/lib.js", "http://cdn.example.org/lib.js"},
        {"https://other.example/a b.png", "https://other.example/a%20b.png"},
        {"./a/./b/../c.png", "http://example.com/site/pages/a/c.png"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResolveUrl(base, c.link), c.expected) << c.link;
    EXPECT_EQ(ResolveUrl("not an address", "img.png"), "");
}
