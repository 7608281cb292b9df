// The update check against a local https server whose certificate comes from
// a certificate authority made for the test run.
#include "app/UpdateCheck.h"
#include "tests/support/LoopbackListener.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <wx/hyperlink.h>
#include <wx/utils.h>

#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace
{

// Answers every request with one fixed reply and records "METHOD target".
class TlsVersionServer
{
public:
    explicit TlsVersionServer(const wxString& folder)
    {
        m_caFile = folder + "/ca.pem";
        const wxString caKey = folder + "/ca-key.pem", key = folder + "/key.pem", request = folder + "/req.pem",
                       cert = folder + "/cert.pem", extensions = folder + "/ext.cnf";
        WriteText(extensions, "subjectAltName=IP:127.0.0.1\n");
        m_ready = Run({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes",
                       "-days", "1", "-subj", "/CN=Corvela Test CA", "-keyout", caKey, "-out", m_caFile}) &&
                  Run({"openssl", "req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes", "-subj",
                       "/CN=127.0.0.1", "-keyout", key, "-out", request}) &&
                  Run({"openssl", "x509", "-req", "-in", request, "-CA", m_caFile, "-CAkey", caKey, "-CAcreateserial",
                       "-days", "1", "-extfile", extensions, "-out", cert});
        m_ctx = SSL_CTX_new(TLS_server_method());
        m_ready = m_ready && SSL_CTX_use_certificate_file(m_ctx, cert.fn_str(), SSL_FILETYPE_PEM) == 1 &&
                  SSL_CTX_use_PrivateKey_file(m_ctx, key.fn_str(), SSL_FILETYPE_PEM) == 1;
        m_listener = OpenLoopbackListener(m_port);
        m_thread = std::thread([this] { Serve(); });
    }
    ~TlsVersionServer()
    {
        m_stopping = true;
        ::shutdown(m_listener, SHUT_RDWR);
        ::close(m_listener);
        m_thread.join();
        SSL_CTX_free(m_ctx);
    }

    bool IsReady() const { return m_ready; }
    const wxString& CaFile() const { return m_caFile; }
    wxString Url(const char* path) const { return wxString::Format("https://127.0.0.1:%d%s", m_port, path); }
    void Reply(int status, const std::string& body)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_status = status;
        m_body = body;
    }
    std::vector<std::string> Requests() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_requests;
    }

private:
    static void WriteText(const wxString& path, const char* text)
    {
        FILE* file = fopen(path.fn_str(), "w");
        if (file)
        {
            fputs(text, file);
            fclose(file);
        }
    }
    static bool Run(std::vector<wxString> arguments)
    {
        std::vector<std::string> bytes;
        for (const wxString& argument : arguments)
            bytes.push_back(argument.utf8_string());
        std::vector<const char*> argv;
        for (const std::string& b : bytes)
            argv.push_back(b.c_str());
        argv.push_back(nullptr);
        return wxExecute(const_cast<char**>(argv.data()), wxEXEC_SYNC | wxEXEC_NODISABLE | wxEXEC_HIDE_CONSOLE) == 0;
    }
    void Serve()
    {
        while (!m_stopping)
        {
            const int connection = ::accept(m_listener, nullptr, nullptr);
            if (connection < 0)
                break;
            SSL* ssl = SSL_new(m_ctx);
            SSL_set_fd(ssl, connection);
            if (SSL_accept(ssl) == 1)
                Answer(ssl);
            SSL_free(ssl);
            ::close(connection);
        }
    }
    void Answer(SSL* ssl)
    {
        std::string request;
        char buffer[4096];
        while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536)
        {
            const int got = SSL_read(ssl, buffer, sizeof buffer);
            if (got <= 0)
                return;
            request.append(buffer, size_t(got));
        }
        std::string answer;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_requests.push_back(request.substr(0, request.find(" HTTP/")));
            answer = "HTTP/1.1 " + std::to_string(m_status) + " X\r\nContent-Length: " + std::to_string(m_body.size()) +
                     "\r\nConnection: close\r\n\r\n" + m_body;
        }
        SSL_write(ssl, answer.data(), int(answer.size()));
        SSL_shutdown(ssl);
    }

    wxString m_caFile;
    bool m_ready = false;
    SSL_CTX* m_ctx = nullptr;
    int m_listener = -1;
    int m_port = 0;
    std::thread m_thread;
    std::atomic<bool> m_stopping{false};
    mutable std::mutex m_mutex;
    int m_status = 200;
    std::string m_body;
    std::vector<std::string> m_requests;
};

} // namespace

TEST(UpdateCheck, versions_compare_number_by_number)
{
    const struct
    {
        const char* latest;
        bool newer;
    } cases[] = {
        {"13.2.1", false}, {"13.2.2", true}, {"14.0.0", true},   {"13.3", true},  {"13.2.10", true},
        {"9.5.3", false},  {"13.2", false},  {"13.2.1.1", true}, {"13.10", true}, {"12.99.99", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsNewerVersion("13.2.1", c.latest), c.newer) << c.latest;
}

TEST(UpdateCheck, version_at_the_start_of_a_reply)
{
    const struct
    {
        const char* reply;
        const char* version;
    } cases[] = {
        {"13.2.2\n", "13.2.2"},  {"  13.2.2\r\n", "13.2.2"},
        {"9.5.3 beta", "9.5.3"}, {"13.2.10", "13.2.10"},
        {"13.", "13"},           {"", ""},
        {"<html>", ""},          {"v13.2.2", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseLatestVersion(c.reply), c.version) << c.reply;
}

TEST(UpdateCheck, asks_the_endpoint_with_an_empty_form_post)
{
    ScratchFolder folder;
    TlsVersionServer server(folder.Path());
    ASSERT_TRUE(server.IsReady()) << "openssl could not make the test certificates";

    const struct
    {
        int status;
        const char* body;
        UpdateCheckOutcome::Result result;
        const char* version;
    } cases[] = {
        {200, "13.2.2\n", UpdateCheckOutcome::Newer, "13.2.2"},
        {200, "13.3", UpdateCheckOutcome::Newer, "13.3"},
        {200, "13.2.1", UpdateCheckOutcome::UpToDate, "13.2.1"},
        {200, "9.5.3 beta", UpdateCheckOutcome::UpToDate, "9.5.3"},
        // A reply without a version is a failed check, never "up to date".
        {200, "<html>maintenance</html>", UpdateCheckOutcome::Failed, ""},
        {200, "", UpdateCheckOutcome::Failed, ""},
        {500, "13.9.9", UpdateCheckOutcome::Failed, ""},
    };
    for (const auto& c : cases)
    {
        server.Reply(c.status, c.body);
        const UpdateCheckOutcome outcome = QueryLatestVersion(server.Url("/version.php"), server.CaFile());
        EXPECT_EQ(outcome.result, c.result) << c.body;
        if (c.result != UpdateCheckOutcome::Failed)
        {
            EXPECT_EQ(outcome.latestVersion, c.version) << c.body;
        }
    }
    ASSERT_FALSE(server.Requests().empty());
    EXPECT_EQ(server.Requests().front(), "POST /version.php");
}

TEST(UpdateCheck, untrusted_servers_and_plain_http_fail)
{
    ScratchFolder folder;
    TlsVersionServer server(folder.Path());
    ASSERT_TRUE(server.IsReady());
    server.Reply(200, "99.0.0");
    // The system's authorities do not know the test authority.
    EXPECT_EQ(QueryLatestVersion(server.Url("/version.php")).result, UpdateCheckOutcome::Failed);
    wxString plain = server.Url("/version.php");
    plain.Replace("https://", "http://");
    EXPECT_EQ(QueryLatestVersion(plain, server.CaFile()).result, UpdateCheckOutcome::Failed);
    EXPECT_TRUE(server.Requests().empty());
}

TEST(UpdateCheck, notice_shows_both_versions)
{
    CUpdateAvailableDlg dialog(nullptr, wxID_ANY, "Corvela Update");
    EXPECT_EQ(dialog.GetCurrentVersion(), "1.0.0");
    dialog.SetCurrentVersion(ProgramVersion);
    dialog.SetNewVersion("13.2.2");
    EXPECT_EQ(dialog.GetCurrentVersion(), "13.2.1");
    EXPECT_EQ(dialog.GetNewVersion(), "13.2.2");
    EXPECT_NE(dialog.FindWindow(wxID_OK), nullptr);
    EXPECT_TRUE(GetDownloadPage().StartsWith("https://"));
    EXPECT_TRUE(GetUpdateEndpoint().EndsWith("/version.php"));
}
