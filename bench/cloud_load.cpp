// Loads a running fernhollow-cloud from many simulated players on loopback, and prints its figures as one JSON line:
//
//     bench_cloud URL [PLAYERS CALLS LISTENERS]
//
// Players sign in and set up their profiles; then a mix of calls goes out, at most CONCURRENCY at a time, each timed
// from its request to its answer; then LISTENERS players wait for news while one of them speaks in the room, timed
// until the last has heard it. Everything is bounded in count and time.

#include "engine/net/http.h"
#include "engine/values/json.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <functional>
#include <random>
#include <thread>

using engine::Json;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int Concurrency = 64;
constexpr auto GiveUp = std::chrono::seconds(120);

struct Player {
    std::string account;
    std::string token;
    std::string tag;
    std::int64_t cursor = 0;
    std::int64_t lastPush = 0;
};

struct Request {
    std::string operation;
    std::string token;
    Json body;
    std::function<void(const Json&, double milliseconds)> then;
};

// Runs requests, at most `concurrency` in flight at once, until all have answered or the time is up.
class Driver {
public:
    explicit Driver(std::string address) : m_address(std::move(address)) {}

    void Add(Request request) { m_waiting.push_back(std::move(request)); }

    // Called between the checks of the transfers, to add requests as time goes by.
    std::function<void()> onTick;

    bool Run(int concurrency) {
        const auto deadline = Clock::now() + GiveUp;
        while ((!m_waiting.empty() || !m_flying.empty()) && Clock::now() < deadline) {
            if (onTick)
                onTick();
            while (!m_waiting.empty() && static_cast<int>(m_flying.size()) < concurrency)
                Launch();
            for (auto flying = m_flying.begin(); flying != m_flying.end();) {
                if (!flying->call.IsDone()) {
                    ++flying;
                    continue;
                }
                const double milliseconds =
                    std::chrono::duration<double, std::milli>(Clock::now() - flying->started).count();
                const engine::HttpResponse& response = flying->call.Response();
                failures += response.status != 200;
                if (flying->request.then)
                    flying->request.then(Json::TryParse(response.body).value_or(Json()), milliseconds);
                flying = m_flying.erase(flying);
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return m_waiting.empty() && m_flying.empty();
    }

    int failures = 0;

private:
    struct Flying {
        Request request;
        Clock::time_point started;
        engine::HttpCall call;
    };

    void Launch() {
        Request request = std::move(m_waiting.front());
        m_waiting.pop_front();
        engine::HttpHeaders headers{{"Content-Type", "application/json"}};
        if (!request.token.empty())
            headers.emplace_back("Authorization", "Bearer " + request.token);
        engine::HttpCall call({.url = m_address + "/v1/" + request.operation,
                               .method = "POST",
                               .headers = std::move(headers),
                               .body = request.body.Dump(),
                               .timeoutSeconds = 60});
        m_flying.push_back({std::move(request), Clock::now(), std::move(call)});
    }

    std::string m_address;
    std::deque<Request> m_waiting;
    std::deque<Flying> m_flying;
};

double Percentile(std::vector<double> values, double share) {
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    return values[std::min(values.size() - 1, static_cast<std::size_t>(share * values.size()))];
}

Json Function(const char* name, Json params) {
    return Json::Object({{"name", name}, {"params", std::move(params)}});
}

const Json Room = Json::Object({{"database", "bramble_quests"}, {"path", "global"}});

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        fmt::print(stderr, "usage: bench_cloud URL [PLAYERS CALLS LISTENERS]\n");
        return 2;
    }
    const std::string address = argv[1];
    const int playerCount = argc > 2 ? std::stoi(argv[2]) : 1000;
    const int callCount = argc > 3 ? std::stoi(argv[3]) : 20000;
    const int listenerCount = std::min(playerCount, argc > 4 ? std::stoi(argv[4]) : 500);

    Driver driver(address);
    std::vector<Player> players(playerCount);
    for (int index = 0; index < playerCount; ++index) {
        driver.Add({"sign_in", "", Json::Object(), [&, index](const Json& session, double) {
                        players[index].account = session.GetString("account");
                        players[index].token = session.GetString("token");
                        const Json profile = Json::Object(
                            {{"name", fmt::format("Player{}", index)}, {"power", index}, {"star", 1}, {"tag", ""}});
                        driver.Add({"function", players[index].token, Function("social-init", profile),
                                    [&, index](const Json& reply, double) {
                                        players[index].tag = reply["data"].GetString("tag");
                                    }});
                    }});
    }
    if (!driver.Run(Concurrency))
        return 1;

    // The mix: mostly reading the lists, with some searching, asking and gifting, writing, the mailbox and the room.
    std::mt19937 random(7);
    std::vector<double> latencies;
    const auto timed = [&](const Json&, double milliseconds) { latencies.push_back(milliseconds); };
    for (int call = 0; call < callCount; ++call) {
        const Player& player = players[random() % players.size()];
        const Player& other = players[random() % players.size()];
        switch (random() % 10) {
        case 0: driver.Add({"function", player.token, Function("social-my_friends", Json::Object()), timed}); break;
        case 1:
            driver.Add({"function", player.token, Function("social-recommend_friends", Json::Object()), timed});
            break;
        case 2:
            driver.Add({"function", player.token,
                        Function("social-search_friend_by_tag", Json::Object({{"tag", other.tag}})), timed});
            break;
        case 3: driver.Add({"mails", player.token, Json::Object(), timed}); break;
        case 4:
            driver.Add({"document_set", player.token,
                        Json::Object({{"collection", "camp"}, {"json", Json::Object({{"call", call}})}}), timed});
            break;
        case 5: driver.Add({"chat_open", player.token, Room, timed}); break;
        case 6:
            driver.Add({"function", player.token, Function("social-friend_messages", Json::Object()), timed});
            break;
        case 7:
            driver.Add({"function", player.token,
                        Function("social-invite_friend", Json::Object({{"friend_uid", other.account}})), timed});
            break;
        case 8:
            driver.Add({"function", player.token,
                        Function("social-send_gift", Json::Object({{"friend_uid", other.account}})), timed});
            break;
        default: {
            const Json message =
                Json::Object({{"uid", player.account}, {"name", "Player"}, {"type", "text"}, {"content", "hello"}});
            driver.Add({"chat_send", player.token, Json(Room).Set("message", message), timed});
            break;
        }
        }
    }
    const auto mixStarted = Clock::now();
    if (!driver.Run(Concurrency))
        return 1;
    const double mixSeconds = std::chrono::duration<double>(Clock::now() - mixStarted).count();

    // The room: every listener waits for news, then one player speaks. The requests and gifts of the mix left pushes
    // for the listeners, which they take first, so that only the message is news.
    for (int index = 0; index < listenerCount; ++index) {
        driver.Add({"chat_open", players[index].token, Room,
                    [&, index](const Json& room, double) { players[index].cursor = room.GetLong("cursor"); }});
        driver.Add({"events", players[index].token, Json::Object({{"rooms", Json::Array()}}),
                    [&, index](const Json& news, double) { players[index].lastPush = news.GetLong("last_push"); }});
    }
    if (!driver.Run(Concurrency))
        return 1;
    std::vector<double> heard;
    Clock::time_point spoken;
    for (int index = 0; index < listenerCount; ++index) {
        const Json wait = Json::Object({{"pushes", players[index].lastPush},
                                        {"chat", players[index].cursor},
                                        {"rooms", Json::Array({"bramble_quests/global"})},
                                        {"wait", 20}});
        driver.Add({"events", players[index].token, wait, [&](const Json& news, double) {
                        if (news["chat"].Count() > 0)
                            heard.push_back(std::chrono::duration<double, std::milli>(Clock::now() - spoken).count());
                    }});
    }
    const auto listening = Clock::now();
    bool spokenYet = false;
    driver.onTick = [&] {
        if (spokenYet || Clock::now() - listening < std::chrono::seconds(2))
            return;
        spokenYet = true;
        spoken = Clock::now();
        const Player& speaker = players.back();
        const Json message =
            Json::Object({{"uid", speaker.account}, {"name", "Speaker"}, {"type", "text"}, {"content", "hello all"}});
        driver.Add({"chat_send", speaker.token, Json(Room).Set("message", message), {}});
    };
    if (!driver.Run(listenerCount + 1))
        return 1;

    const Json figures = Json::Object({{"players", playerCount},
                                       {"calls", callCount},
                                       {"calls_per_second", callCount / mixSeconds},
                                       {"p50_ms", Percentile(latencies, 0.5)},
                                       {"p99_ms", Percentile(latencies, 0.99)},
                                       {"listeners", listenerCount},
                                       {"heard_by", static_cast<int>(heard.size())},
                                       {"first_heard_ms", Percentile(heard, 0)},
                                       {"all_heard_ms", Percentile(heard, 1)},
                                       {"failures", driver.failures}});
    fmt::print("{}\n", figures.Dump());
    return 0;
}
