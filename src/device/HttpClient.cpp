#include "device/HttpClient.h"

#include <algorithm>

#include <curl/curl.h>

#include "device/Mailbox.h"

namespace {

constexpr size_t kMaxBodyBytes = 4 << 20;

size_t AppendToBody(char* bytes, size_t, size_t count, void* target)
{
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + count > kMaxBodyBytes)
        return 0; // Ends the transfer with an error.
    body.append(bytes, count);
    return count;
}

} // namespace

struct HttpClient::Transfer {
    ~Transfer()
    {
        curl_multi_remove_handle(multi, handle);
        curl_easy_cleanup(handle);
        curl_slist_free_all(headers);
    }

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
    std::string received;
    OnResponse onResponse;
};

HttpClient::HttpClient(Mailbox& mailbox, std::string authorityFile)
    : mailbox(mailbox), authorityFile(std::move(authorityFile))
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
}

HttpClient::~HttpClient()
{
    transfers.clear();
    curl_multi_cleanup(multi);
    curl_global_cleanup();
}

void HttpClient::Send(HttpRequest request, OnResponse onResponse)
{
    Transfer& transfer = *transfers.emplace_back(std::make_unique<Transfer>());
    transfer.multi = multi;
    transfer.request = std::move(request);
    transfer.onResponse = std::move(onResponse);

    CURL* handle = transfer.handle;
    curl_easy_setopt(handle, CURLOPT_URL, transfer.request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // Without this, dropping a request waits for its name lookup.
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(transfer.request.timeoutMs));
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, AppendToBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer.received);
    if (!authorityFile.empty())
        curl_easy_setopt(handle, CURLOPT_CAINFO, authorityFile.c_str());
    if (const auto& body = transfer.request.body) {
        transfer.headers = curl_slist_append(nullptr, ("Content-Type: " + transfer.request.contentType).c_str());
        curl_easy_setopt(handle, CURLOPT_HTTPHEADER, transfer.headers);
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->size()));
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, body->data());
    }
    curl_multi_add_handle(multi, handle);
}

void HttpClient::Poll()
{
    if (transfers.empty())
        return;

    int count = 0;
    curl_multi_perform(multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
        const auto finished = std::ranges::find(transfers, message->easy_handle, &Transfer::handle);
        Transfer& transfer = **finished;
        mailbox.Post([onResponse = std::move(transfer.onResponse), response = transfer.Response(message->data.result)] {
            onResponse(response);
        });
        transfers.erase(finished);
    }
}

std::string HttpClient::Escape(std::string_view value)
{
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, std::string(value).c_str(), static_cast<int>(value.size())), curl_free);
    return escaped ? escaped.get() : "";
}
