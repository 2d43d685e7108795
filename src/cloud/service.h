#pragma once

#include "cloud/store.h"
#include "engine/values/json.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class WordFilter;
}

namespace cloud {

constexpr std::int64_t MillisecondsPerDay = 86'400'000;

class Translator;

// How a call ended, in the numbers that HTTP gives the same meanings.
enum class Status {
    Ok = 200,
    BadRequest = 400,   // malformed, oversized or unknown: nothing was changed
    Unauthorized = 401, // no valid token
    Forbidden = 403,    // the account is banned, or the call is not the caller's to make
    NotFound = 404,
    Conflict = 409,
    TooLarge = 413,
    TooMany = 429, // the player's calls come faster than the limit
    Failed = 500,
    Unavailable = 503,
};

struct Reply {
    // What a call wrote that players waiting for news are to hear: pushes for these accounts, news in a room.
    struct News {
        std::vector<std::string> pushed;
        bool rooms = false;

        bool Any() const { return rooms || !pushed.empty(); }
    };

    Status status = Status::Ok;
    // What the call answers; on failure {"error": why}, with "code" when the reason has a name.
    engine::Json body = engine::Json::Object();
    // The signed-in caller, and the news that the call made; both empty when it failed.
    std::string account;
    News news;
    // The body as JSON text, where whoever carried the reply has written it out already, as the game's link to the
    // cloud does for an answer that the game is handed whole; empty otherwise. A server's answer so handed on keeps
    // only its text, and its `body` is left empty.
    std::string written;

    bool Succeeded() const { return status == Status::Ok; }
    // The body as JSON text: the one written out already, or else written now.
    std::string Text() const { return written.empty() ? body.Dump() : written; }
    std::string Error() const { return body.GetString("error"); }
    std::string Code() const { return body.GetString("code"); }
    static Reply Failure(Status status, std::string_view why, std::string_view code = {});
};

struct Settings {
    // The time in Unix milliseconds. Empty means the engine's UTC clock, which a test may set.
    std::function<std::int64_t()> clock;
    // The name and chat filter's lists: lower-case words that are refused, and harmless words that contain one.
    std::vector<std::string> blockedWords;
    std::vector<std::string> allowedWords;
    // What a player gets for naming the friend who invited them, in the reward text form "name,count;name,count".
    std::string referrerRewards = "gems,10";
    // Turns chat lines into other languages; none means that every request is answered that it cannot.
    std::shared_ptr<Translator> translator;
    // Whether a provider's player name alone may sign a device in to the account linked to it. The desktop's providers
    // name the player by the machine's login, which proves something only on that machine: a cloud in the game's own
    // process trusts it, and a server lets a name link the caller's own account but sign nobody else in.
    bool trustProviderNames = false;
    // Calls that one player may make in a minute, and in a burst.
    int callsPerMinute = 600;
    int burst = 120;
};

// The cloud's side of the game: accounts and their documents, the backup, achievements and scores, the friends' cloud
// functions, chat rooms, mail, reward codes and the pushes that tell a game what happened. It speaks only the wire
// formats and knows nothing of the game's internals. The host runs it in-process; fernhollow-cloud serves it over HTTP.
//
// Every call but signing in carries the token that signing in gave, and acts only as that account. A call that is
// refused changes nothing. Several threads may call at once.
class Service {
public:
    // The largest body of most calls, and of the calls that carry documents and backups.
    static constexpr std::size_t MaxBodyBytes = 32 << 10;
    static constexpr std::size_t MaxLargeBodyBytes = 8 << 20;

    explicit Service(std::unique_ptr<Store> store, Settings settings = {});
    ~Service();
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    // One call. `body` is the text of a JSON object. Never throws.
    Reply Call(std::string_view operation, std::string_view token, std::string_view body);
    Reply Call(std::string_view operation, std::string_view token, const engine::Json& body) {
        return Call(operation, token, std::string_view(body.Dump()));
    }

    // The largest body that `operation` accepts; 0 for an unknown one.
    static std::size_t BodyLimit(std::string_view operation);

    Store& GetStore() { return *m_store; }
    const engine::WordFilter& Filter() const { return *m_filter; }
    const Settings& GetSettings() const { return m_settings; }
    std::int64_t NowMilliseconds() const;

    // How far the rooms' news and the pushes have come in the store. It changes with every message said, changed or
    // taken away and every push, whoever wrote it, so that a game beside the store can tell cheaply that there may be
    // news for it. Throws when the store cannot be read.
    std::pair<std::int64_t, std::int64_t> NewsMark();

private:
    struct Bucket {
        double calls = 0;
        std::int64_t since = 0;
    };

    static constexpr std::size_t MaxRemembered = 100'000;

    bool TakeCall(const std::string& account);
    void ClearAwayWhenDue(std::int64_t now);

    static constexpr std::int64_t ClearAwayMilliseconds = 60'000;

    std::unique_ptr<Store> m_store;
    Settings m_settings;
    std::unique_ptr<engine::WordFilter> m_filter;
    std::atomic<std::int64_t> m_clearedAt = std::numeric_limits<std::int64_t>::min() / 2;
    std::mutex m_bucketsInUse;
    std::map<std::string, Bucket> m_buckets;
};

} // namespace cloud
