// fernhollow-cloud killed while players write to it, and started again on the same store: every write that it
// answered is still there.

#include "engine/net/http.h"
#include "engine/values/json.h"
#include "support/test_host.h"
#include "support/test_postgres.h"

#include <gmock/gmock.h>

#include <csignal>
#include <cstdio>
#include <map>
#include <random>
#include <regex>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// POSIX leaves it to the program to declare this variable. It is handed to posix_spawn so that the
// server inherits the test's environment.
extern char** environ;

using engine::Json;
using Clock = std::chrono::steady_clock;

namespace {

enum class Kind { Sqlite, Postgres };

// The server as its own process, which this test kills.
class ServerProcess {
public:
    // Starts the server and blocks until it has printed its first line or closed its output.
    // Without an address in that line the port stays 0, which the test checks, as a constructor
    // cannot use the ASSERT macros.
    ServerProcess(std::vector<std::string> arguments, int port) {
        // The server is looked for beside the test's own executable, so the working directory does
        // not matter.
        const std::string program =
            (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "fernhollow-cloud").string();
        // The command line becomes the program, the store's arguments, then "serve" with its
        // options, and the port last.
        arguments.insert(arguments.begin(), program);
        for (const char* more : {"serve", "--apertium", "none", "--port"})
            arguments.emplace_back(more);
        arguments.push_back(std::to_string(port));
        std::vector<char*> argv;
        // These pointers lead into the strings of arguments, so they are taken after the last
        // push_back: a vector that grows moves its strings and would leave them dangling.
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        // posix_spawn finds the end of the arguments by this null.
        argv.push_back(nullptr);

        int pipe[2];
        EXPECT_EQ(::pipe(pipe), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipe[0]);
        EXPECT_EQ(posix_spawn(&m_pid, program.c_str(), &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        // The parent gives up its copy of the writing end. While it held one, fgets would never
        // see the end of the output if the server died before printing anything.
        close(pipe[1]);

        // It says where it serves once it listens.
        FILE* output = fdopen(pipe[0], "r");
        char line[512] = {};
        if (std::fgets(line, sizeof line, output)) {
            std::smatch port;
            // The match keeps iterators into the text it searched, so the text needs a name and
            // must outlive the match.
            const std::string text = line;
            if (std::regex_search(text, port, std::regex(R"(127\.0\.0\.1:(\d+))")))
                m_port = std::stoi(port[1]);
        }
        // This closes the pipe's reading end too, as fdopen took it over.
        std::fclose(output);
    }
    ~ServerProcess() { Kill(); }

    int Port() const { return m_port; }
    // May be called again, as the destructor does after the test's own call. The guard matters:
    // kill with a pid of 0 would signal the test's whole process group.
    void Kill() {
        if (m_pid <= 0)
            return;
        // SIGKILL cannot be caught, so the server gets no chance to flush or close anything.
        kill(m_pid, SIGKILL);
        // Waits until the process is really gone, so that the next server does not start on the
        // same port and store while this one still holds them.
        waitpid(m_pid, nullptr, 0);
        m_pid = 0;
    }

private:
    pid_t m_pid = 0;
    int m_port = 0;
};

class CloudServerKillTest : public testing::TestWithParam<Kind> {
protected:
    struct Player {
        std::string account;
        std::string token;
    };
    // The mark is the count for a document and the spoken line for a chat message.
    struct Write {
        int player;
        std::string operation;
        Json body;
        // What it wrote, to look for afterwards.
        std::string mark;
    };

    void SetUp() override {
        if (GetParam() == Kind::Postgres && !postgres.Exists())
            GTEST_SKIP() << "FERNHOLLOW_TEST_POSTGRES names no PostgreSQL server";
    }

    // Both starts of the server use these same arguments, which is what puts the second on the
    // first one's data.
    std::vector<std::string> StoreArguments() const {
        if (GetParam() == Kind::Postgres)
            return {"--postgres", postgres.Connection()};
        return {"--cloud", folder.Path().string()};
    }

    std::string Address(const ServerProcess& server) const {
        return "http://127.0.0.1:" + std::to_string(server.Port());
    }

    // Returns with the call still under way, so that many can be in the air at once. An empty
    // token sends no Authorization header, as signing in needs.
    static engine::HttpCall Send(const std::string& address, const std::string& operation, const std::string& token,
                                 const Json& body) {
        engine::HttpHeaders headers{{"Content-Type", "application/json"}};
        if (!token.empty())
            headers.emplace_back("Authorization", "Bearer " + token);
        return engine::HttpCall({.url = address + "/v1/" + operation,
                                 .method = "POST",
                                 .headers = std::move(headers),
                                 .body = body.Dump(),
                                 .timeoutSeconds = 10});
    }

    static Json Finish(engine::HttpCall call) {
        const auto giveUp = Clock::now() + std::chrono::seconds(10);
        while (!call.IsDone() && Clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EXPECT_EQ(call.Response().status, 200) << call.Response().body;
        return Json::TryParse(call.Response().body).value_or(Json());
    }

    static Json Room() { return Json::Object({{"database", "bramble_quests"}, {"path", "global"}}); }

    TemporaryFolder folder;
    TestPostgres postgres;
};

TEST_P(CloudServerKillTest, NoAnsweredWriteIsLostWhenTheServerIsKilledUnderLoad) {
    // Port 0 lets the system choose a free port, which the server then reports. The optional
    // allows a second server to take this one's place.
    std::optional<ServerProcess> server(std::in_place, StoreArguments(), 0);
    ASSERT_NE(server->Port(), 0);
    const int port = server->Port();
    std::string address = Address(*server);

    std::vector<Player> players;
    for (int index = 0; index < 20; ++index) {
        const Json session = Finish(Send(address, "sign_in", "", Json::Object()));
        players.push_back({session.GetString("account"), session.GetString("token")});
    }

    // Each player writes their document again and again, and speaks now and then, one call at a time as a game
    // does, all of them at once; the server is killed while they are.
    std::mt19937 random(5);
    std::map<int, int> lastAnswered; // each player's document, by the last count the server answered
    std::vector<std::string> answeredMessages;
    struct Flying {
        Write write;
        engine::HttpCall call;
    };
    std::deque<Flying> flying;
    int sent = 0;
    int answered = 0;
    // The seed is fixed, so each run kills after the same number of answers, somewhere from 150 to
    // 249.
    const int killAfter = 150 + static_cast<int>(random() % 100);
    const auto giveUp = Clock::now() + std::chrono::seconds(60);
    while (answered < killAfter && Clock::now() < giveUp) {
        for (int player = 0; player < static_cast<int>(players.size()); ++player) {
            // A player with a call in the air gets no other. Their counts thus reach the server in
            // rising order, which the comparison after the restart relies on.
            if (std::ranges::any_of(flying, [player](const Flying& each) { return each.write.player == player; }))
                continue;
            const int count = ++sent;
            Write write{player, "document_set",
                        Json::Object({{"collection", "camp"}, {"json", Json::Object({{"count", count}})}}),
                        std::to_string(count)};
            if (count % 5 == 0) {
                const std::string content = "line " + std::to_string(count);
                const Json message = Json::Object(
                    {{"uid", players[player].account}, {"name", "Ann"}, {"type", "text"}, {"content", content}});
                write = {player, "chat_send", Room().Set("message", message), content};
            }
            engine::HttpCall call = Send(address, write.operation, players[player].token, write.body);
            flying.push_back({std::move(write), std::move(call)});
        }
        // There is a call at the front, as the loop above has just given one to each player who
        // had none. The result is dropped, because HasFinished is asked of each call below.
        flying.front().call.IsDone();
        for (auto each = flying.begin(); each != flying.end();) {
            if (!each->call.HasFinished()) {
                ++each;
                continue;
            }
            ASSERT_EQ(each->call.Response().status, 200) << each->call.Response().body;
            ++answered;
            if (each->write.operation == "chat_send")
                answeredMessages.push_back(each->write.mark);
            else
                lastAnswered[each->write.player] =
                    std::max(lastAnswered[each->write.player], std::stoi(each->write.mark));
            each = flying.erase(each);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    // Fails if the sixty seconds ran out first, since the server would then not have been killed
    // under the intended load.
    ASSERT_GE(answered, killAfter);
    server->Kill();
    // Calls without a recorded answer are forgotten: the test demands nothing of them.
    flying.clear();

    server.emplace(StoreArguments(), port);
    ASSERT_EQ(server->Port(), port);
    address = Address(*server);
    // The tokens were issued before the kill, so the sessions must have survived it as well.
    for (const auto& [player, count] : lastAnswered) {
        const Json document =
            Finish(Send(address, "document_read", players[player].token, Json::Object({{"collection", "camp"}})));
        // A write that was on its way when the server died may have been stored unanswered, so a later count may
        // stand there; an earlier one may not.
        EXPECT_GE(Json::Parse(document.GetString("json")).GetInt("count"), count) << "player " << player;
    }
    const Json history =
        Finish(Send(address, "chat_open", players[0].token,
                    Json::Object({{"database", "bramble_quests"}, {"path", "global:0000000000000000"}})));
    std::vector<std::string> stored;
    for (const Json& message : history["messages"].Items())
        stored.push_back(message.GetString("content"));
    // Looks for each line anywhere in the history, so messages stored without an answer may stand
    // among them.
    for (const std::string& content : answeredMessages)
        EXPECT_THAT(stored, testing::Contains(content));
}

INSTANTIATE_TEST_SUITE_P(Stores, CloudServerKillTest, testing::Values(Kind::Sqlite, Kind::Postgres),
                         [](const testing::TestParamInfo<Kind>& info) {
                             // Names the tests by their store, ending in /Sqlite or /Postgres, not
                             // by a number.
                             return info.param == Kind::Sqlite ? "Sqlite" : "Postgres";
                         });

} // namespace
