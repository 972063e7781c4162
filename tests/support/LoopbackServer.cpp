/*
 * Serves one connection at a time on its own thread: accept, read a whole request, record it, then
 * send the current answer or hold the connection open. The mutex guards the answer and the
 * recorded requests, which the test's thread sets and reads meanwhile. The listener and the
 * address are set before the thread starts and stay unchanged while it runs.
 */
#include "support/LoopbackServer.h"

#include <cstdlib>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

bool ReceiveMore(int connection, std::string& received)
{
    char bytes[4096];
    const ssize_t count = recv(connection, bytes, sizeof bytes, 0);
    if (count > 0)
        received.append(bytes, count);
    // False for a closed connection (0) as well as for an error or a timeout (-1).
    return count > 0;
}

std::optional<LoopbackServer::Request> Receive(int connection)
{
    constexpr std::string_view kEndOfHeaders = "\r\n\r\n";
    constexpr std::string_view kLength = "Content-Length:";

    std::string received;
    while (received.find(kEndOfHeaders) == std::string::npos) {
        if (!ReceiveMore(connection, received))
            return std::nullopt;
    }
    LoopbackServer::Request request;
    request.headers = received.substr(0, received.find(kEndOfHeaders) + kEndOfHeaders.size());
    // The last read may have run past the headers, so the body starts with what is already here.
    request.body = received.substr(request.headers.size());
    std::istringstream(request.headers) >> request.method >> request.target;

    const size_t field = request.headers.find(kLength);
    // For "Content-Length: 12" stoul skips the space, reads 12 and stops at the line's end.
    // Without the field the body counts as complete.
    const size_t length = field == std::string::npos ? 0 : std::stoul(request.headers.substr(field + kLength.size()));
    while (request.body.size() < length) {
        if (!ReceiveMore(connection, request.body))
            return std::nullopt;
    }
    return request;
}

} // namespace

LoopbackServer::LoopbackServer() : listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
{
    setenv("no_proxy", "127.0.0.1", 1);
    sockaddr_in where{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof where;
    auto* name = reinterpret_cast<sockaddr*>(&where);
    // The port is left at 0, so the system picks a free one, and getsockname writes it back into
    // the address.
    if (bind(listener, name, size) != 0 || listen(listener, SOMAXCONN) != 0 || getsockname(listener, name, &size) != 0)
        throw std::runtime_error("cannot listen on the loopback");
    address = fmt::format("http://127.0.0.1:{}", ntohs(where.sin_port));
    // Set before the thread starts, so that the first request already finds an answer.
    Answer(200, "");
    thread = std::thread(&LoopbackServer::Serve, this);
}

LoopbackServer::~LoopbackServer()
{
    // Wakes the thread from accept4, which then fails and ends its loop. The descriptor is closed
    // only after the join, while nothing else uses it.
    shutdown(listener, SHUT_RDWR);
    thread.join();
    close(listener);
}

void LoopbackServer::Answer(int status, const std::string& body)
{
    const std::lock_guard lock(mutex);
    answer = fmt::format("HTTP/1.1 {} Status\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", status, body.size(),
                         body);
}

void LoopbackServer::StayQuiet()
{
    const std::lock_guard lock(mutex);
    answer.reset();
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const
{
    const std::lock_guard lock(mutex);
    return requests;
}

void LoopbackServer::Serve()
{
    constexpr timeval kPatience{.tv_sec = 5};
    std::vector<int> connections;
    for (int connection; (connection = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &kPatience, sizeof kPatience);
        setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &kPatience, sizeof kPatience);
        const std::optional<Request> request = Receive(connection);
        std::unique_lock lock(mutex);
        if (request)
            requests.push_back(*request);
        // Copied under the same lock that records the request, so a later Answer does not change
        // the reply to a request already listed. Sending then needs no lock.
        const std::optional<std::string> bytes = answer;
        lock.unlock();
        // A quiet server keeps the connection open, so that the request waits. An answered one is closed, so that
        // a long run of requests does not run out of descriptors.
        if (request && !bytes) {
            connections.push_back(connection);
            continue;
        }
        if (request)
            send(connection, bytes->data(), bytes->size(), MSG_NOSIGNAL);
        close(connection);
    }
    // Held connections last until the server is destroyed; a later Answer does not reach them.
    for (int connection : connections)
        close(connection);
}
