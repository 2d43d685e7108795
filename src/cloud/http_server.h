#pragma once

#include "cloud/service.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace cloud {

// The service over HTTP for players on several machines: one thread keeps the connections, and a few others answer the
// calls.
//
//     POST /v1/<call>      Authorization: Bearer <token>, a JSON object as body; the answer's status and JSON object
//     POST /v1/events      waits up to "wait" seconds (at most 25) while there is no news
//     POST /?token=<key>   the chat's translation endpoint: {"text", "target"} -> {"translated"}
//
// A player waiting for news costs a socket and no thread. The news that the players wait for is read once for all of
// them as it comes, and each is told theirs from memory.
class HttpServer {
public:
    struct Options {
        std::string address = "127.0.0.1";
        std::uint16_t port = 8780; // 0 picks a free one
        // The key that the translation endpoint asks for; empty lets any caller translate.
        std::string translationKey;
        // Stop on SIGINT and SIGTERM.
        bool stopOnSignals = false;
        // The threads that answer calls, each with a connection of its own to the store.
        int threads = 5;
    };

    HttpServer(Service& service, Options options);
    ~HttpServer();

    // The port that it listens on.
    std::uint16_t Port() const;
    // Serves until Stop, which any thread may call.
    void Run();
    void Stop();

    // What its connections share.
    struct State;

private:
    std::unique_ptr<State> m_state;
};

// What one request asks of the server, read as its connections read them.
struct HttpRequest {
    enum class Kind { Call, Listen, Translate, Refused };
    Kind kind = Kind::Refused;
    std::string operation; // of a call: its name
    std::string token;     // of a call, the bearer's token; of a translation, the key in the address
    std::string body;
    bool keepAlive = false; // whether the connection goes on to another request
    Reply refusal;          // of a request refused as it stands
};

// The requests that one connection would read from `bytes`, at most `most`, to the first that cannot be read.
std::vector<HttpRequest> ReadHttpRequests(std::string_view bytes, std::size_t most);

} // namespace cloud
