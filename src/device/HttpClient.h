#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Mailbox;

struct HttpRequest {
    std::string url;
    std::optional<std::string> body; // With a body the request is a POST, else a GET.
    std::string contentType;
    int timeoutMs = 0; // 0: the client's standard time.
};

struct HttpResponse {
    int status = 0; // 0 when no whole answer came.
    std::string body;
    std::string error;

    bool IsOk() const { return status == 200; }
};

struct HttpLimits {
    int standardTimeoutMs = 30'000;
    int mostUnderWay = 4;
    int mostWaiting = 32; // One more is answered at once with an error.
};

// HTTP and HTTPS requests that never block a frame. Certificates are always verified. Every request ends within its
// time of being sent, and only a few are under way at once: the others wait their turn, up to a bound.
class HttpClient {
public:
    using OnResponse = std::function<void(const HttpResponse&)>;

    // `authorityFile` replaces the system's certificate authorities.
    explicit HttpClient(Mailbox& mailbox, std::string authorityFile = {}, HttpLimits limits = {});
    ~HttpClient(); // Drops the requests under way and those waiting.

    // `onResponse` is called exactly once, from the mailbox, also for a failure.
    void Send(HttpRequest request, OnResponse onResponse);
    void Poll();

    // Percent-encodes a query value.
    static std::string Escape(std::string_view value);

private:
    using Clock = std::chrono::steady_clock;
    struct Transfer;

    void Start(std::unique_ptr<Transfer> transfer);
    void StartWaiting();
    void Answer(OnResponse onResponse, HttpResponse response);

    Mailbox& mailbox;
    std::string authorityFile;
    HttpLimits limits;
    void* multi;
    std::vector<std::unique_ptr<Transfer>> transfers;
    std::deque<std::unique_ptr<Transfer>> waiting;
};
