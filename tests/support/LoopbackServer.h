#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// A real HTTP server on 127.0.0.1 that keeps the requests it gets and gives each the same answer.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string target;
        std::string headers;
        std::string body;
    };

    LoopbackServer();
    ~LoopbackServer();

    // "http://127.0.0.1:port"
    const std::string& Address() const { return address; }
    void Answer(int status, const std::string& body);
    // Takes requests and leaves them waiting.
    void StayQuiet();
    std::vector<Request> Requests() const;

private:
    void Serve();

    int listener;
    std::string address;
    mutable std::mutex mutex;
    std::optional<std::string> answer;
    std::vector<Request> requests;
    std::thread thread;
};
