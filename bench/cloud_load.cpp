// Loads a running fernhollow-cloud from many simulated players on loopback, and prints its figures as one JSON line:
//
//     bench_cloud URL [--players N] [--calls N] [--rate N --seconds N] [--listeners N]
//                     [--accounts N --idle N --server-pid PID]
//
// Players sign in and set up their profiles; then a mix of calls goes out, at most CONCURRENCY at a time, each timed
// from its request to its answer; then the same mix goes out at a steady rate, as many players' games would send it,
// timed the same way; then LISTENERS players wait for news while one of them speaks in the room, timed until the last
// has heard it. Last, more players join until ACCOUNTS have, IDLE of them wait for news, and the server's memory and
// threads are read while they wait. Everything is bounded in count and time.

#include "engine/net/http.h"
#include "engine/values/json.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <sstream>
#include <thread>

#include <unistd.h>

using engine::Json;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int Concurrency = 64;
// A steady load is not held back by answers, but this many calls in flight at once means the server has fallen behind.
constexpr int MostInFlight = 2000;
constexpr auto GiveUp = std::chrono::seconds(180);

struct Options {
    std::string address;
    int players = 1000;
    int calls = 20000;
    int rate = 2000;
    double seconds = 10;
    int listeners = 500;
    int accounts = 10000;
    int idle = 1000;
    int serverPid = 0;
};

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

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// Runs requests, at most `concurrency` in flight at once, until all have answered or the time is up.
class Driver {
public:
    explicit Driver(std::string address) : m_address(std::move(address)) {}

    void Add(Request request) { m_waiting.push_back(std::move(request)); }

    // Called between the checks of the transfers, to add requests as time goes by; false once it adds no more.
    std::function<bool()> onTick;

    bool Run(int concurrency) {
        const auto deadline = Clock::now() + GiveUp;
        bool adding = static_cast<bool>(onTick);
        while ((adding || !m_waiting.empty() || !m_flying.empty()) && Clock::now() < deadline) {
            if (adding)
                adding = onTick();
            while (!m_waiting.empty() && static_cast<int>(m_flying.size()) < concurrency)
                Launch();
            Collect();
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        onTick = {};
        return m_waiting.empty() && m_flying.empty();
    }

    int InFlight() const { return static_cast<int>(m_flying.size()); }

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

    // One call moves every transfer along; then each is only looked at.
    void Collect() {
        if (m_flying.empty())
            return;
        m_flying.front().call.IsDone();
        for (auto flying = m_flying.begin(); flying != m_flying.end();) {
            if (!flying->call.HasFinished()) {
                ++flying;
                continue;
            }
            const double milliseconds = Milliseconds(Clock::now() - flying->started);
            const engine::HttpResponse& response = flying->call.Response();
            failures += response.status != 200;
            if (flying->request.then)
                flying->request.then(Json::TryParse(response.body).value_or(Json()), milliseconds);
            flying = m_flying.erase(flying);
        }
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

// Players sign in and say who they are.
bool Join(Driver& driver, std::vector<Player>& players, int from) {
    for (int index = from; index < static_cast<int>(players.size()); ++index) {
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
    return driver.Run(Concurrency);
}

// The mix: mostly reading the lists, with some searching, asking and gifting, writing, the mailbox and the room.
Request MixedCall(std::mt19937& random, const std::vector<Player>& players, int number,
                  std::function<void(const Json&, double)> timed) {
    const Player& player = players[random() % players.size()];
    const Player& other = players[random() % players.size()];
    const auto function = [&](const char* name, Json params) -> Request {
        return {"function", player.token, Function(name, std::move(params)), timed};
    };
    switch (random() % 10) {
    case 0: return function("social-my_friends", Json::Object());
    case 1: return function("social-recommend_friends", Json::Object());
    case 2: return function("social-search_friend_by_tag", Json::Object({{"tag", other.tag}}));
    case 3: return {"mails", player.token, Json::Object(), timed};
    case 4:
        return {"document_set", player.token,
                Json::Object({{"collection", "camp"}, {"json", Json::Object({{"call", number}})}}), timed};
    case 5: return {"chat_open", player.token, Room, timed};
    case 6: return function("social-friend_messages", Json::Object());
    case 7: return function("social-invite_friend", Json::Object({{"friend_uid", other.account}}));
    case 8: return function("social-send_gift", Json::Object({{"friend_uid", other.account}}));
    default: {
        const Json message =
            Json::Object({{"uid", player.account}, {"name", "Player"}, {"type", "text"}, {"content", "hello"}});
        return {"chat_send", player.token, Json(Room).Set("message", message), timed};
    }
    }
}

// The processor time that the server has used, in milliseconds; 0 when it is not known. Its share of a busy machine
// varies, and this does not: it tells how many calls one core of its own could answer.
double ServerCpuMilliseconds(int pid) {
    if (pid <= 0)
        return 0;
    std::ifstream stat(fmt::format("/proc/{}/stat", pid));
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::vector<std::string> values{std::istream_iterator<std::string>(fields), {}};
    if (values.size() < 13)
        return 0;
    // User and system time, the 14th and 15th fields of the line, in clock ticks.
    return (std::stod(values[11]) + std::stod(values[12])) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// As fast as the server answers, a few dozen at a time.
Json MixAtFullSpeed(Driver& driver, const std::vector<Player>& players, int calls, int serverPid) {
    std::mt19937 random(7);
    std::vector<double> latencies;
    const auto timed = [&](const Json&, double milliseconds) { latencies.push_back(milliseconds); };
    for (int call = 0; call < calls; ++call)
        driver.Add(MixedCall(random, players, call, timed));
    const auto started = Clock::now();
    const double cpuBefore = ServerCpuMilliseconds(serverPid);
    if (!driver.Run(Concurrency))
        return nullptr;
    const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
    return Json::Object({{"calls", calls},
                         {"calls_per_second", calls / seconds},
                         {"p50_ms", Percentile(latencies, 0.5)},
                         {"p99_ms", Percentile(latencies, 0.99)},
                         {"server_cpu_ms_per_call", (ServerCpuMilliseconds(serverPid) - cpuBefore) / calls}});
}

// At a steady rate, each call sent when its time comes whatever the answers to earlier ones.
Json MixAtARate(Driver& driver, const std::vector<Player>& players, int rate, double seconds) {
    std::mt19937 random(11);
    std::vector<double> latencies;
    const auto timed = [&](const Json&, double milliseconds) { latencies.push_back(milliseconds); };
    const int total = static_cast<int>(rate * seconds);
    int sent = 0;
    int mostInFlight = 0;
    const auto started = Clock::now();
    driver.onTick = [&] {
        const double elapsed = std::chrono::duration<double>(Clock::now() - started).count();
        for (const int due = std::min(total, static_cast<int>(elapsed * rate)); sent < due; ++sent)
            driver.Add(MixedCall(random, players, sent, timed));
        mostInFlight = std::max(mostInFlight, driver.InFlight());
        return sent < total;
    };
    if (!driver.Run(MostInFlight))
        return nullptr;
    const double took = std::chrono::duration<double>(Clock::now() - started).count();
    return Json::Object({{"rate", rate},
                         {"calls", total},
                         {"calls_per_second", total / took},
                         {"p50_ms", Percentile(latencies, 0.5)},
                         {"p99_ms", Percentile(latencies, 0.99)},
                         {"most_in_flight", mostInFlight}});
}

// Every listener takes the news that is waiting for them, so that what they wait for next is only what is new.
bool TakeWaitingNews(Driver& driver, std::vector<Player>& players, int from, int count) {
    for (int index = from; index < from + count; ++index) {
        driver.Add({"chat_open", players[index].token, Room,
                    [&, index](const Json& room, double) { players[index].cursor = room.GetLong("cursor"); }});
        driver.Add({"events", players[index].token, Json::Object({{"rooms", Json::Array()}}),
                    [&, index](const Json& news, double) { players[index].lastPush = news.GetLong("last_push"); }});
    }
    return driver.Run(Concurrency);
}

Request WaitForNews(const Player& player, std::function<void(const Json&, double)> then) {
    const Json wait = Json::Object({{"pushes", player.lastPush},
                                    {"chat", player.cursor},
                                    {"rooms", Json::Array({"bramble_quests/global"})},
                                    {"wait", 25}});
    return {"events", player.token, wait, std::move(then)};
}

Request Speak(const Player& speaker, const std::string& content) {
    const Json message =
        Json::Object({{"uid", speaker.account}, {"name", "Speaker"}, {"type", "text"}, {"content", content}});
    return {"chat_send", speaker.token, Json(Room).Set("message", message), {}};
}

// Listeners wait for news; `whileTheyWait` runs once they all have for a while, and then the last player speaks.
bool SpeakToListeners(Driver& driver, std::vector<Player>& players, int from, int count,
                      const std::function<void()>& whileTheyWait, std::vector<double>& heard) {
    if (!TakeWaitingNews(driver, players, from, count))
        return false;
    Clock::time_point spoken;
    for (int index = from; index < from + count; ++index) {
        driver.Add(WaitForNews(players[index], [&](const Json& news, double) {
            if (news["chat"].Count() > 0)
                heard.push_back(Milliseconds(Clock::now() - spoken));
        }));
    }
    const auto listening = Clock::now();
    driver.onTick = [&] {
        if (Clock::now() - listening < std::chrono::seconds(2))
            return true;
        if (whileTheyWait)
            whileTheyWait();
        spoken = Clock::now();
        driver.Add(Speak(players.back(), "hello all"));
        return false;
    };
    return driver.Run(count + 1);
}

Json SpeakingToTheRoom(Driver& driver, std::vector<Player>& players, int listeners) {
    std::vector<double> heard;
    if (!SpeakToListeners(driver, players, 0, listeners, {}, heard))
        return nullptr;
    return Json::Object({{"listeners", listeners},
                         {"heard_by", static_cast<int>(heard.size())},
                         {"first_heard_ms", Percentile(heard, 0)},
                         {"all_heard_ms", Percentile(heard, 1)}});
}

// The server's resident memory in MB and its threads, from the kernel's account of the process.
Json ServerUse(int pid) {
    std::ifstream status(fmt::format("/proc/{}/status", pid));
    Json use = Json::Object();
    for (std::string line; std::getline(status, line);) {
        const auto number = [&line] { return std::stod(line.substr(line.find_first_of("0123456789"))); };
        if (line.starts_with("VmRSS:"))
            use.Set("rss_mb", number() / 1024);
        else if (line.starts_with("VmHWM:"))
            use.Set("peak_rss_mb", number() / 1024);
        else if (line.starts_with("Threads:"))
            use.Set("threads", static_cast<int>(number()));
    }
    return use;
}

Json IdleListeners(Driver& driver, std::vector<Player>& players, const Options& options) {
    const int joined = static_cast<int>(players.size());
    players.resize(std::max(joined, options.accounts));
    if (!Join(driver, players, joined))
        return nullptr;
    const int idle = std::min(options.idle, static_cast<int>(players.size()) - 1);
    Json use;
    std::vector<double> heard;
    const auto measure = [&] { use = ServerUse(options.serverPid); };
    if (!SpeakToListeners(driver, players, static_cast<int>(players.size()) - 1 - idle, idle, measure, heard))
        return nullptr;
    use.Set("accounts", static_cast<int>(players.size())).Set("idle_listeners", idle);
    use.Set("heard_by", static_cast<int>(heard.size()));
    return use;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App parser("Loads a running fernhollow-cloud from simulated players on loopback.", "bench_cloud");
    parser.add_option("url", options.address, "The server, as http://127.0.0.1:PORT")->required();
    parser.add_option("--players", options.players, "Players in the mixes");
    parser.add_option("--calls", options.calls, "Calls in the mix at full speed");
    parser.add_option("--rate", options.rate, "Calls a second in the steady mix");
    parser.add_option("--seconds", options.seconds, "How long the steady mix lasts");
    parser.add_option("--listeners", options.listeners, "Players who wait for a message in the room");
    parser.add_option("--accounts", options.accounts, "Accounts while idle players wait");
    parser.add_option("--idle", options.idle, "Players who wait while the memory is read");
    parser.add_option("--server-pid", options.serverPid, "The server's process, whose memory is read; 0 for none");
    CLI11_PARSE(parser, argc, argv);

    Driver driver(options.address);
    std::vector<Player> players(options.players);
    if (!Join(driver, players, 0))
        return 1;
    Json figures = Json::Object({{"players", options.players}});
    figures.Set("full_speed", MixAtFullSpeed(driver, players, options.calls, options.serverPid));
    figures.Set("steady", MixAtARate(driver, players, options.rate, options.seconds));
    figures.Set("room", SpeakingToTheRoom(driver, players, std::min(options.listeners, options.players - 1)));
    if (options.serverPid > 0)
        figures.Set("idle", IdleListeners(driver, players, options));
    figures.Set("failures", driver.failures);
    fmt::print("{}\n", figures.Dump());
    return 0;
}
