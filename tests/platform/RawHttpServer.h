// A tiny HTTP/1.1 server on 127.0.0.1 for download tests. Each route writes
// its whole answer on the raw socket, so that tests can send broken,
// oversized or stalled responses. One connection at a time; every connection
// is closed after its answer.
#pragma once

#include "tests/support/LoopbackListener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class RawHttpServer
{
public:
    // Gets the connected socket; returns when the answer is written.
    using Route = std::function<void(int socket, RawHttpServer& server)>;

    RawHttpServer() { m_listener = OpenLoopbackListener(m_port, 8); }

    ~RawHttpServer() { Stop(); }

    void Add(const std::string& path, Route route) { m_routes[path] = std::move(route); }

    void Start()
    {
        m_thread = std::thread([this] { Serve(); });
    }

    void Stop()
    {
        if (m_stopping.exchange(true))
            return;
        shutdown(m_listener, SHUT_RDWR);
        if (m_thread.joinable())
            m_thread.join();
        close(m_listener);
    }

    int Port() const { return m_port; }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }

    bool Stopping() const { return m_stopping; }

    // Request targets in the order they arrived.
    std::vector<std::string> Requests()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_requests;
    }

    // Helpers for routes.
    static bool Send(int socket, const std::string& data)
    {
        size_t sent = 0;
        while (sent < data.size())
        {
            const ssize_t n = ::send(socket, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
            if (n <= 0)
                return false;
            sent += static_cast<size_t>(n);
        }
        return true;
    }

    static std::string Head(int status, const std::string& extra)
    {
        return "HTTP/1.1 " + std::to_string(status) + " Status\r\nConnection: close\r\n" + extra + "\r\n";
    }

    static Route Body(const std::string& body, const std::string& type = "application/octet-stream")
    {
        return [body, type](int socket, RawHttpServer&)
        {
            Send(socket,
                 Head(200, "Content-Type: " + type + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n") +
                     body);
        };
    }

    // Sleeps up to the given time, ending early when the server stops.
    void Pause(std::chrono::milliseconds time)
    {
        const auto end = std::chrono::steady_clock::now() + time;
        while (!m_stopping && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }

private:
    void Serve()
    {
        while (!m_stopping)
        {
            const int client = accept(m_listener, nullptr, nullptr);
            if (client < 0)
                break;
            std::string request;
            char buffer[4096];
            while (request.find("\r\n\r\n") == std::string::npos)
            {
                const ssize_t n = recv(client, buffer, sizeof(buffer), 0);
                if (n <= 0)
                    break;
                request.append(buffer, static_cast<size_t>(n));
            }
            const size_t start = request.find(' ');
            const size_t end = request.find(' ', start + 1);
            const std::string target = start == std::string::npos || end == std::string::npos
                                           ? ""
                                           : request.substr(start + 1, end - start - 1);
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_requests.push_back(target);
            }
            const auto route = m_routes.find(target);
            if (route != m_routes.end())
                route->second(client, *this);
            else
                Send(client, Head(404, "Content-Length: 9\r\n") + "not found");
            shutdown(client, SHUT_WR);
            // Let the client read the answer before the socket goes away.
            while (recv(client, buffer, sizeof(buffer), 0) > 0)
            {
            }
            close(client);
        }
    }

    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stopping{false};
    std::thread m_thread;
    std::map<std::string, Route> m_routes;
    std::mutex m_mutex;
    std::vector<std::string> m_requests;
};
