#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string url; // http or https; any other scheme fails
    std::string method = "GET";
    HttpHeaders headers;
    std::string body;
    float timeoutSeconds = 30;
};

struct HttpResponse {
    int status = 0;    // 0 when no answer came
    std::string error; // empty unless the connection failed or the status is 400 or more
    HttpHeaders headers;
    std::string body; // as sent: a gzip body is not unpacked

    bool Succeeded() const { return error.empty(); }
    // By name in any case; empty when absent.
    std::string Header(std::string_view name) const;
};

// One request in flight, made without threads or blocking. Destroying it abandons the request.
//
//     HttpCall call({.url = address});
//     while (!call.IsDone())
//         co_await WaitFrame();
class HttpCall {
public:
    explicit HttpCall(HttpRequest request);
    HttpCall(HttpCall&&) noexcept;
    HttpCall& operator=(HttpCall&&) noexcept;
    ~HttpCall();

    // Moves every transfer along, so ask once a frame.
    bool IsDone();
    // Whether the answer came when the transfers were last moved along, by this call or another's IsDone.
    bool HasFinished() const;
    // Complete once IsDone is true.
    const HttpResponse& Response() const;
    // The same, moved out, for an answer too long to copy: what is left is empty.
    HttpResponse TakeResponse();

private:
    struct Transfer;
    std::unique_ptr<Transfer> m_transfer;
};

} // namespace engine
