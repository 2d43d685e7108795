#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A tiny HTTP server on 127.0.0.1, on a thread of its own.
class LoopbackServer {
public:
    // Gets the whole request as it came, and gives the whole reply. It runs on the server's thread.
    using Handler = std::function<std::string(const std::string& request)>;

    explicit LoopbackServer(Handler handler);
    ~LoopbackServer();

    std::string Url(const std::string& path = "/") const;
    std::vector<std::string> Requests() const;

    // `headers` are whole lines, each ending in CR LF.
    static std::string Reply(int status, const std::string& body = {}, const std::string& headers = {});

private:
    void Serve();

    Handler m_handler;
    int m_socket;
    int m_port = 0;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_requests;
    std::thread m_thread;
};
