/*
 * Accepts one connection at a time on a background thread, reads one HTTP request from it, records
 * it, and sends back whatever the handler returns. The constructor has the socket listening before
 * the thread starts, so a client may connect as soon as the object exists. The list of requests is
 * shared between the server's thread and the test's, under the mutex.
 */
#include "support/loopback_server.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A request without a Content-Length in its head counts as having no body. With "Content-Length:
// 5" and a blank line found at offset 34, it is whole from 34 + 4 + 5 = 43 bytes on.
bool IsWhole(const std::string& request) {
    constexpr std::string_view kBlankLine = "\r\n\r\n";
    constexpr std::string_view kLength = "Content-Length: ";
    const size_t headEnd = request.find(kBlankLine);
    if (headEnd == std::string::npos)
        return false;
    const size_t lengthAt = request.find(kLength);
    const size_t bodyLength = lengthAt < headEnd ? std::stoul(request.substr(lengthAt + kLength.size())) : 0;
    return request.size() >= headEnd + kBlankLine.size() + bodyLength;
}

std::string ReadRequest(int connection) {
    std::string request;
    char buffer[4096];
    // Also ends when the client closes or the read fails, so the result may be empty or cut short.
    for (ssize_t count; !IsWhole(request) && (count = read(connection, buffer, sizeof buffer)) > 0;)
        request.append(buffer, count);
    return request;
}

} // namespace

LoopbackServer::LoopbackServer(Handler handler)
    : m_handler(std::move(handler)), m_socket(socket(AF_INET, SOCK_STREAM, 0)) {
    setenv("no_proxy", "127.0.0.1", 1);
    // The port stays 0, which lets the system pick a free one; getsockname then writes the chosen
    // port back into the address.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(m_socket, generic, size) != 0 || listen(m_socket, 8) != 0 || getsockname(m_socket, generic, &size) != 0)
        throw std::runtime_error("cannot listen on the loopback interface");
    m_port = ntohs(address.sin_port);
    m_thread = std::thread(&LoopbackServer::Serve, this);
}

LoopbackServer::~LoopbackServer() {
    // Wakes the thread out of accept, which then fails and ends its loop. The descriptor is closed
    // only after the join, so its number cannot be reused while the thread still holds it.
    shutdown(m_socket, SHUT_RDWR);
    m_thread.join();
    close(m_socket);
}

std::string LoopbackServer::Url(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}{}", m_port, path);
}

std::vector<std::string> LoopbackServer::Requests() const {
    const std::scoped_lock lock(m_mutex);
    return m_requests;
}

std::string LoopbackServer::Reply(int status, const std::string& body, const std::string& headers) {
    return fmt::format("HTTP/1.1 {} -\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n{}", status, body.size(),
                       headers, body);
}

void LoopbackServer::Serve() {
    // The close is the loop's step, so a `continue` closes the connection too.
    for (int connection; (connection = accept(m_socket, nullptr, nullptr)) >= 0; close(connection)) {
        const std::string request = ReadRequest(connection);
        // A client that gives up a call as it connects, as one that is stopped does, closes the connection having
        // sent nothing: that is no request, and has no answer.
        if (request.empty())
            continue;
        {
            const std::scoped_lock lock(m_mutex);
            // Recorded before the handler runs, so a client that has its reply finds its request
            // in Requests().
            m_requests.push_back(request);
        }
        const std::string reply = m_handler(request);
        // Without the flag, a client that has already hung up would end the whole process with
        // SIGPIPE.
        send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
    }
}
