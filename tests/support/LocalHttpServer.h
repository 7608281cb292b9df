// A tiny HTTP/1.1 server on 127.0.0.1 for tests that fetch web addresses
// without a network. It answers each request from a table of targets (the
// path, or the absolute address when it is used as a proxy), closes every
// connection after one answer and records what was asked for.
#pragma once

#include "tests/support/LoopbackListener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class LocalHttpServer
{
public:
    struct Response
    {
        int status = 200;
        std::string body;
    };

    LocalHttpServer()
    {
        m_listener = OpenLoopbackListener(m_port);
        m_thread = std::thread([this] { Run(); });
    }

    ~LocalHttpServer()
    {
        m_stopping = true;
        ::shutdown(m_listener, SHUT_RDWR);
        ::close(m_listener);
        m_thread.join();
    }

    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    int Port() const { return m_port; }
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(m_port); }

    // target: "/path?query" for direct requests, or the whole address when
    // the server is used as an HTTP proxy.
    void Serve(const std::string& target, const std::string& body, int status = 200)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_responses[target] = Response{status, body};
    }

    // Answers every target that starts with the prefix (exact targets win).
    void ServePrefix(const std::string& prefix, const std::string& body, int status = 200)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_prefixes.emplace_back(prefix, Response{status, body});
    }

    std::vector<std::string> Requests() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_requests;
    }
    size_t RequestCount() const { return Requests().size(); }

private:
    void Run()
    {
        while (!m_stopping)
        {
            const int connection = ::accept(m_listener, nullptr, nullptr);
            if (connection < 0)
                break;
            Answer(connection);
            ::close(connection);
        }
    }

    void Answer(int connection)
    {
        std::string request;
        char buffer[4096];
        while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536)
        {
            const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
            if (got <= 0)
                return;
            request.append(buffer, size_t(got));
        }
        const size_t firstSpace = request.find(' ');
        const size_t secondSpace = request.find(' ', firstSpace + 1);
        if (firstSpace == std::string::npos || secondSpace == std::string::npos)
            return;
        const std::string target = request.substr(firstSpace + 1, secondSpace - firstSpace - 1);

        Response response{404, "not found"};
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_requests.push_back(target);
            const auto found = m_responses.find(target);
            if (found != m_responses.end())
                response = found->second;
            else
                for (const auto& prefix : m_prefixes)
                    if (target.compare(0, prefix.first.size(), prefix.first) == 0)
                        response = prefix.second;
        }
        const std::string head =
            "HTTP/1.1 " + std::to_string(response.status) + (response.status == 200 ? " OK" : " Error") +
            "\r\nContent-Length: " + std::to_string(response.body.size()) + "\r\nConnection: close\r\n\r\n";
        const std::string all = head + response.body;
        size_t sent = 0;
        while (sent < all.size())
        {
            const ssize_t put = ::send(connection, all.data() + sent, all.size() - sent, MSG_NOSIGNAL);
            if (put <= 0)
                return;
            sent += size_t(put);
        }
    }

    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stopping{false};
    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::map<std::string, Response> m_responses;
    std::vector<std::pair<std::string, Response>> m_prefixes;
    std::vector<std::string> m_requests;
};
