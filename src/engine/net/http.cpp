/*
 * Runs HTTP requests on one curl multi handle shared by all calls. Constructing a call adds its
 * transfer to that handle; IsDone on any call drives them all and hands each finished one to its
 * own Transfer. The body grows as bytes arrive, while status, headers and error are filled in at
 * the end. Nothing here locks, so calls must not be used from several threads at once.
 */
#include "engine/net/http.h"

#include <curl/curl.h>
#include <fmt/format.h>
#include <strings.h>

#include <utility>

namespace engine {
namespace {

constexpr std::size_t kMaxBodyBytes = 64 << 20;
constexpr long kMaxRedirects = 8;
constexpr int kFirstErrorStatus = 400;

// Never cleaned up: a transfer may be held by a task that outlives every static.
CURLM* Multi() {
    static CURLM* const multi = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        return curl_multi_init();
    }();
    return multi;
}

std::size_t AppendToBody(char* bytes, std::size_t, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // Returning less than `count` makes curl abort the transfer, so a body over the limit ends in
    // an error, with the bytes so far kept.
    if (body.size() + count > kMaxBodyBytes)
        return 0;
    body.append(bytes, count);
    return count;
}

} // namespace

std::string HttpResponse::Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        // The sizes must match first, or a name would also match a longer one that starts with it.
        // The first match wins when a header is repeated.
        if (key.size() == name.size() && strncasecmp(key.data(), name.data(), name.size()) == 0)
            return value;
    }
    return {};
}

// Curl holds pointers to this object and its body, so it lives on the heap and keeps its address
// when the HttpCall moves.
struct HttpCall::Transfer {
    explicit Transfer(const HttpRequest& request);
    ~Transfer();

    void Finish(CURLcode result);

    CURLM* multi = Multi();
    CURL* easy = curl_easy_init();
    curl_slist* headers = nullptr;
    HttpResponse response;
    bool done = false;
};

HttpCall::Transfer::Transfer(const HttpRequest& request) {
    for (const auto& [name, value] : request.headers)
        headers = curl_slist_append(headers, fmt::format("{}: {}", name, value).c_str());

    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Covers the whole transfer, not just connecting. Curl takes 0 as no limit.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendToBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &response.body);
    // Lets IsDone get from a curl handle back to its Transfer.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    if (request.method != "GET") {
        // Must come before the copy, which takes this many bytes at once; without it curl would
        // stop at the first zero byte.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
        // Only the verb changes, so a PUT sends its body just as a POST does. The body of a GET is
        // not sent.
        if (request.method != "POST")
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }
    curl_multi_add_handle(multi, easy);
}

HttpCall::Transfer::~Transfer() {
    // The handle must leave the multi handle before it is cleaned up, and the header list must
    // outlive its use by the handle.
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
}

void HttpCall::Transfer::Finish(CURLcode result) {
    done = true;
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);

    // Picks the headers of the final answer after any redirects, not those of the steps before.
    constexpr int kLastRequest = -1;
    for (curl_header* header = nullptr; (header = curl_easy_nextheader(easy, CURLH_HEADER, kLastRequest, header));)
        response.headers.emplace_back(header->name, header->value);

    // A failed transfer takes precedence over the status, so a body cut off after a 404 reports
    // the curl error and not "HTTP 404".
    if (result != CURLE_OK)
        response.error = curl_easy_strerror(result);
    else if (status >= kFirstErrorStatus)
        response.error = fmt::format("HTTP {}", status);
}

HttpCall::HttpCall(HttpRequest request) : m_transfer(std::make_unique<Transfer>(request)) {}
// Defaulted here because deleting a Transfer needs its full type. A moved-from call holds none, so
// it may only be assigned to or destroyed.
HttpCall::HttpCall(HttpCall&&) noexcept = default;
HttpCall& HttpCall::operator=(HttpCall&&) noexcept = default;
HttpCall::~HttpCall() = default;

bool HttpCall::IsDone() {
    int count = 0;
    curl_multi_perform(Multi(), &count);
    // Each message is handed out once, so it must be passed on here even when it belongs to
    // another call; that call then sees `done`.
    while (const CURLMsg* message = curl_multi_info_read(Multi(), &count)) {
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        if (message->msg == CURLMSG_DONE)
            transfer->Finish(message->data.result);
    }
    return m_transfer->done;
}

bool HttpCall::HasFinished() const {
    return m_transfer->done;
}

const HttpResponse& HttpCall::Response() const {
    return m_transfer->response;
}

HttpResponse HttpCall::TakeResponse() {
    // Leaves a fresh response with status 0 and no error, for which Succeeded is true, so check
    // the result on what was taken.
    return std::exchange(m_transfer->response, {});
}

} // namespace engine
