#pragma once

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
    int timeoutMs = 0; // 0: none.
};

struct HttpResponse {
    int status = 0; // 0 when no whole answer came.
    std::string body;
    std::string error;

    bool IsOk() const { return status == 200; }
};

// HTTP and HTTPS requests that never block a frame. Certificates are always verified.
class HttpClient {
public:
    using OnResponse = std::function<void(const HttpResponse&)>;

    // `authorityFile` replaces the system's certificate authorities.
    explicit HttpClient(Mailbox& mailbox, std::string authorityFile = {});
    ~HttpClient(); // Drops the requests under way.

    // `onResponse` is called exactly once, from the mailbox, also for a failure.
    void Send(HttpRequest request, OnResponse onResponse);
    void Poll();

    // Percent-encodes a query value.
    static std::string Escape(std::string_view value);

private:
    struct Transfer;

    Mailbox& mailbox;
    std::string authorityFile;
    void* multi;
    std::vector<std::unique_ptr<Transfer>> transfers;
};
