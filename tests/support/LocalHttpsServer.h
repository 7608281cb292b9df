// A tiny HTTPS/1.1 server on 127.0.0.1 whose certificate comes from a
// certificate authority made for the test run (openssl), so that https
// downloads can be tested with verification on and no network. It answers
// each request from a table of paths (404 for others), closes every
// connection after one answer and records each request's method, path and
// user agent.
#pragma once

#include "tests/support/LoopbackListener.h"

#include <wx/string.h>
#include <wx/utils.h>

#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

class LocalHttpsServer
{
public:
    struct Response
    {
        int status = 200;
        std::string body;
        // A redirect target, sent as the Location header when not empty.
        std::string location;
        // Sent instead of body to a client whose user agent contains
        // agentMarker (when both are set).
        std::string agentMarker;
        std::string agentBody;
    };
    struct Request
    {
        std::string method;
        std::string path;
        std::string userAgent;
    };

    // folder: where the authority, key and certificate files are made.
    explicit LocalHttpsServer(const wxString& folder)
    {
        m_caFile = folder + "/ca.pem";
        const wxString caKey = folder + "/ca-key.pem", key = folder + "/key.pem", request = folder + "/req.pem",
                       cert = folder + "/cert.pem", extensions = folder + "/ext.cnf";
        if (FILE* file = fopen(extensions.fn_str(), "w"))
        {
            fputs("subjectAltName=IP:127.0.0.1\n", file);
            fclose(file);
        }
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
    ~LocalHttpsServer()
    {
        m_stopping = true;
        ::shutdown(m_listener, SHUT_RDWR);
        ::close(m_listener);
        m_thread.join();
        SSL_CTX_free(m_ctx);
    }
    LocalHttpsServer(const LocalHttpsServer&) = delete;
    LocalHttpsServer& operator=(const LocalHttpsServer&) = delete;

    bool IsReady() const { return m_ready; }
    // The authority to trust (DownloadOptions::caFile).
    const wxString& CaFile() const { return m_caFile; }
    wxString Url(const std::string& path) const
    {
        return wxString::Format("https://127.0.0.1:%d%s", m_port, wxString::FromUTF8(path));
    }
    std::string UrlUtf8(const std::string& path) const { return Url(path).utf8_string(); }
    // The body may hold any bytes.
    void Serve(const std::string& path, const std::string& body, int status = 200)
    {
        Response response;
        response.status = status;
        response.body = body;
        Serve(path, response);
    }
    void Serve(const std::string& path, const Response& response)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_responses[path] = response;
    }
    // The requested paths, in order.
    std::vector<std::string> Requests() const
    {
        std::vector<std::string> paths;
        for (const Request& request : RequestLog())
            paths.push_back(request.path);
        return paths;
    }
    std::vector<Request> RequestLog() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_requests;
    }
    bool WasAsked(const std::string& path) const
    {
        for (const Request& request : RequestLog())
            if (request.path == path)
                return true;
        return false;
    }

private:
    static bool Run(const std::vector<wxString>& arguments)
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
        const size_t first = request.find(' ');
        const size_t second = first == std::string::npos ? first : request.find(' ', first + 1);
        if (second == std::string::npos)
            return;
        Request asked{request.substr(0, first), request.substr(first + 1, second - first - 1), std::string()};
        const size_t agentAt = request.find("\r\nUser-Agent: ");
        if (agentAt != std::string::npos)
            asked.userAgent = request.substr(agentAt + 14, request.find("\r\n", agentAt + 14) - agentAt - 14);
        Response response;
        response.status = 404;
        response.body = "not found";
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_requests.push_back(asked);
            if (auto found = m_responses.find(asked.path); found != m_responses.end())
                response = found->second;
        }
        const bool forAgent =
            !response.agentMarker.empty() && asked.userAgent.find(response.agentMarker) != std::string::npos;
        const std::string& body = forAgent ? response.agentBody : response.body;
        std::string answer = "HTTP/1.1 " + std::to_string(response.status) +
                             " X\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n";
        if (!response.location.empty())
            answer += "Location: " + response.location + "\r\n";
        answer += "\r\n" + body;
        size_t sent = 0;
        while (sent < answer.size())
        {
            const int wrote = SSL_write(ssl, answer.data() + sent, int(answer.size() - sent));
            if (wrote <= 0)
                break;
            sent += size_t(wrote);
        }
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
    std::map<std::string, Response> m_responses;
    std::vector<Request> m_requests;
};
