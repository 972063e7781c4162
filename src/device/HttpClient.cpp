/*
 * Runs HTTP requests on one curl multi handle, driven by Poll. Send starts a transfer, queues it
 * or refuses it; Poll moves the running ones forward, answers and removes the finished ones, then
 * fills the free places from the queue. Every answer goes through the mailbox, and a transfer's
 * deadline is fixed in Send, so time spent in the queue counts.
 */
#include "device/HttpClient.h"

#include <algorithm>
#include <cstdint>

#include <curl/curl.h>

#include "device/Mailbox.h"

namespace {

constexpr size_t kMaxBodyBytes = 4 << 20;

// curl passes 1 as the unnamed size, so `count` is the number of bytes.
size_t AppendToBody(char* bytes, size_t, size_t count, void* target)
{
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + count > kMaxBodyBytes)
        return 0; // Ends the transfer with an error.
    body.append(bytes, count);
    return count;
}

} // namespace

// Owns everything that curl points into while a request runs: the body, the headers and the buffer
// for the answer. It is held by unique_ptr, so its address stays the same when the containers
// shift.
struct HttpClient::Transfer {
    ~Transfer()
    {
        // `multi` is null until Start, so a queued transfer has nothing to leave. A running one
        // must leave before its handle is cleaned up, and the headers go after the handle that
        // uses them.
        if (multi != nullptr)
            curl_multi_remove_handle(multi, handle);
        curl_easy_cleanup(handle);
        curl_slist_free_all(headers);
    }

    // Moves the body out, so it is good for one call. A 404 is a status without an error; a
    // failure in curl is an error with status 0.
    HttpResponse Response(CURLcode result)
    {
        if (result != CURLE_OK)
            return {.error = curl_easy_strerror(result)};
        long status = 0;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        return {.status = static_cast<int>(status), .body = std::move(received)};
    }

    CURLM* multi = nullptr;
    CURL* handle = curl_easy_init();
    curl_slist* headers = nullptr;
    HttpRequest request;
    Clock::time_point deadline;
    std::string received;
    OnResponse onResponse;
};

HttpClient::HttpClient(Mailbox& mailbox, std::string authorityFile, HttpLimits limits)
    : mailbox(mailbox), authorityFile(std::move(authorityFile)), limits(limits)
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
}

HttpClient::~HttpClient()
{
    // Transfers detach from `multi` as they are destroyed, so they go before it.
    waiting.clear();
    transfers.clear();
    curl_multi_cleanup(multi);
    curl_global_cleanup();
}

void HttpClient::Send(HttpRequest request, OnResponse onResponse)
{
    auto transfer = std::make_unique<Transfer>();
    const int timeoutMs = request.timeoutMs > 0 ? request.timeoutMs : limits.standardTimeoutMs;
    transfer->deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    transfer->request = std::move(request);
    transfer->onResponse = std::move(onResponse);
    // With the default limits and nothing finishing, four requests start, 32 wait and the 37th is
    // refused.
    if (std::ssize(transfers) < limits.mostUnderWay)
        Start(std::move(transfer));
    else if (std::ssize(waiting) < limits.mostWaiting)
        waiting.push_back(std::move(transfer));
    else
        Answer(std::move(transfer->onResponse), {.error = "too many requests are under way"});
}

void HttpClient::Start(std::unique_ptr<Transfer> started)
{
    Transfer& transfer = *transfers.emplace_back(std::move(started));
    transfer.multi = multi;
    const auto msLeft = std::chrono::ceil<std::chrono::milliseconds>(transfer.deadline - Clock::now()).count();

    CURL* handle = transfer.handle;
    curl_easy_setopt(handle, CURLOPT_URL, transfer.request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // Without this, dropping a request waits for its name lookup.
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
    // At least 1, because 0 would mean no time limit to curl. The rounding up above turns 0.4 ms
    // left into 1.
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max<std::int64_t>(msLeft, 1)));
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, AppendToBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer.received);
    if (!authorityFile.empty())
        curl_easy_setopt(handle, CURLOPT_CAINFO, authorityFile.c_str());
    if (const auto& body = transfer.request.body) {
        transfer.headers = curl_slist_append(nullptr, ("Content-Type: " + transfer.request.contentType).c_str());
        curl_easy_setopt(handle, CURLOPT_HTTPHEADER, transfer.headers);
        // An explicit size lets the body contain zero bytes.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->size()));
        // curl does not copy these bytes, so they must stay in the transfer until it ends.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, body->data());
    }
    curl_multi_add_handle(multi, handle);
}

void HttpClient::Poll()
{
    if (!transfers.empty()) {
        int count = 0;
        curl_multi_perform(multi, &count);
        while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
            const auto finished = std::ranges::find(transfers, message->easy_handle, &Transfer::handle);
            // The result is read before the erase, which removes the handle and with it ends the
            // life of `message`.
            Answer(std::move((*finished)->onResponse), (*finished)->Response(message->data.result));
            transfers.erase(finished);
        }
    }
    // Comes after the erasing, so places just freed are filled in the same Poll, and runs with no
    // transfer under way too.
    StartWaiting();
}

// What has waited past its time ends without starting.
void HttpClient::StartWaiting()
{
    const Clock::time_point now = Clock::now();
    for (auto next = waiting.begin(); next != waiting.end();) {
        // The whole queue is searched, since timeouts differ and a later request may run out
        // first.
        if ((*next)->deadline > now) {
            ++next;
            continue;
        }
        Answer(std::move((*next)->onResponse), {.error = "the request ran out of time before it could start"});
        next = waiting.erase(next);
    }
    // The longest waiting starts first.
    while (!waiting.empty() && std::ssize(transfers) < limits.mostUnderWay) {
        Start(std::move(waiting.front()));
        waiting.pop_front();
    }
}

void HttpClient::Answer(OnResponse onResponse, HttpResponse response)
{
    // The closure owns both the callback and the response, so it does not depend on the transfer,
    // which is erased before long.
    mailbox.Post([onResponse = std::move(onResponse), response = std::move(response)] { onResponse(response); });
}

std::string HttpClient::Escape(std::string_view value)
{
    // For a length of 0 curl measures the text itself, so an empty value needs the terminating
    // zero of the copy. "a b" becomes "a%20b".
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, std::string(value).c_str(), static_cast<int>(value.size())), curl_free);
    return escaped ? escaped.get() : "";
}
