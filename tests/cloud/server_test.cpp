/*
 * Runs the cloud's HTTP server inside the test process and talks to it over loopback as a game
 * would. The fixture opens a store of the kind under test and serves it from a second thread.
 * Requests go to whatever the address member holds, so a test moves between servers by changing
 * it. For news, a player's events call is first left waiting at a server, then another player
 * acts, and the time until the answer is measured. One test goes through the host's CloudLink
 * instead, and the framing test hands bytes straight to the request reader, with no server at all.
 */
#include "cloud/http_server.h"
#include "cloud/service.h"
#include "engine/async/waits.h"
#include "engine/net/http.h"
#include "host/services/cloud_link.h"
#include "support/test_host.h"
#include "support/test_postgres.h"

#include <gmock/gmock.h>

#include <chrono>
#include <future>
#include <thread>

using engine::Json;
using testing::HasSubstr;

namespace {

using Clock = std::chrono::steady_clock;

enum class Kind { Sqlite, Postgres };

// fernhollow-cloud's server on a free loopback port, on a thread of its own, over a fresh SQLite file or PostgreSQL
// database.
class CloudServerTest : public testing::TestWithParam<Kind> {
protected:
    // The body is a null Json when the server's answer does not parse.
    struct Answer {
        int status = 0;
        Json body;
    };

    // A server on its own thread.
    struct Running {
        // The thread starts last, once the service and the server it uses are built. Port 0 takes
        // any free port, which Address then reads back from the server.
        explicit Running(std::unique_ptr<cloud::Store> store)
            : service(std::move(store)),
              server(service, {.address = "127.0.0.1", .port = 0, .translationKey = "k3y5ab"}),
              thread([this] { server.Run(); }) {}
        // Stop has to come first, so that Run returns and the join can end. Destroying a thread
        // that was not joined would terminate the whole test program.
        ~Running() {
            server.Stop();
            thread.join();
        }
        std::string Address() const { return "http://127.0.0.1:" + std::to_string(server.Port()); }

        // The order of these members is the order of their construction: the server refers to the
        // service, and the thread runs the server.
        cloud::Service service;
        cloud::HttpServer server;
        std::thread thread;
    };

    // Each call opens the same file or database again, so a second Running made from it shares its
    // data with the first.
    std::unique_ptr<cloud::Store> OpenStore() {
        if (GetParam() == Kind::Sqlite)
            return cloud::OpenSqliteStore(folder.Path() / "cloud.db");
        return cloud::OpenPostgresStore(postgres.Connection());
    }

    void SetUp() override {
        if (GetParam() == Kind::Postgres && !postgres.Exists())
            GTEST_SKIP() << "FERNHOLLOW_TEST_POSTGRES names no PostgreSQL server";
        // Built in place, because its thread holds a pointer to it and it must not move.
        running.emplace(OpenStore());
        address = running->Address();
    }
    // After a skipped SetUp there is no server, and the reset does nothing.
    void TearDown() override { running.reset(); }

    // Waits at most ten seconds for the transfer, as the game would over its frames.
    static engine::HttpResponse Finish(engine::HttpCall& call) {
        const auto giveUp = Clock::now() + std::chrono::seconds(10);
        while (!call.IsDone() && Clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // When time runs out this gives the response as it stands, and the caller's own checks
        // have to catch that.
        return call.Response();
    }

    // Takes the body as text, not as Json, so that a test can also send something malformed. The
    // path may carry a query, as the translation endpoint needs.
    Answer Post(const std::string& path, const std::string& token, const std::string& body) {
        engine::HttpHeaders headers{{"Content-Type", "application/json"}};
        if (!token.empty())
            headers.emplace_back("Authorization", "Bearer " + token);
        engine::HttpCall call({.url = address + path, .method = "POST", .headers = headers, .body = body});
        const engine::HttpResponse response = Finish(call);
        return {response.status, Json::TryParse(response.body).value_or(Json())};
    }

    struct Player {
        std::string account;
        std::string token;
        std::string tag;
    };

    // Takes two calls: signing in gives the account and token, and social-init, called with that
    // token and an empty tag, answers with the player's tag.
    Player Join(const std::string& name) {
        const Json session = Post("/v1/sign_in", "", "{}").body;
        Player player{session.GetString("account"), session.GetString("token"), {}};
        const Json params =
            Json::Object({{"name", name}, {"avatar", "Profile_picture_1"}, {"power", 1}, {"star", 1}, {"tag", ""}});
        player.tag = Function(player, "social-init", params)["data"].GetString("tag");
        return player;
    }

    // The player's call for news, waiting at the server once this returns.
    engine::HttpCall Listen(const Player& player) {
        const Json room = Json::Object({{"database", "bramble_quests"}, {"path", "global"}});
        // The cursor is taken before anything is said, so that the wait begins ahead of the
        // message the test is about to send.
        const std::int64_t cursor = Post("/v1/chat_open", player.token, room.Dump()).body.GetLong("cursor");
        const Json wait =
            Json::Object({{"chat", cursor}, {"rooms", Json::Array({"bramble_quests/global"})}, {"wait", 10}});
        engine::HttpCall listening({.url = address + "/v1/events",
                                    .method = "POST",
                                    .headers = {{"Authorization", "Bearer " + player.token}},
                                    .body = wait.Dump()});
        // Nothing tells the test that the request has arrived, so it polls for 50 rounds of 2 ms,
        // at least a tenth of a second, to let the request reach the server and be held there.
        for (int frame = 0; frame < 50; ++frame) {
            listening.IsDone();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return listening;
    }

    // Says `content` in the room and gives the time it took `listening` to hear it.
    std::pair<Clock::duration, std::string> SayAndHear(const Player& speaker, const std::string& content,
                                                       engine::HttpCall& listening) {
        // The clock starts before the message is sent, so the measured time includes the sending
        // as well as the hearing.
        const auto sent = Clock::now();
        const Json message =
            Json::Object({{"uid", speaker.account}, {"name", "Ann"}, {"type", "text"}, {"content", content}});
        const Json body = Json::Object({{"database", "bramble_quests"}, {"path", "global"}, {"message", message}});
        EXPECT_EQ(Post("/v1/chat_send", speaker.token, body.Dump()).status, 200);
        const std::string heard = Finish(listening).body;
        return {Clock::now() - sent, heard};
    }

    // Gives the body alone and drops the status, so a refused call shows up as a missing or
    // different field.
    Json Function(const Player& player, const std::string& name, const Json& params) {
        return Post("/v1/function", player.token, Json::Object({{"name", name}, {"params", params}}).Dump()).body;
    }

    TemporaryFolder folder;
    TestPostgres postgres;
    std::optional<Running> running;
    std::string address;
};

// Ben finds Ann by her tag and invites her with her account. Only once Ann has accepted is Ben's
// list of friends asked for.
TEST_P(CloudServerTest, PlayersBefriendEachOtherOverHttp) {
    const Player ann = Join("Ann");
    const Player ben = Join("Ben");
    const Json found = Function(ben, "social-search_friend_by_tag", Json::Object({{"tag", ann.tag}}));
    EXPECT_EQ(found["data"].GetString("uid"), ann.account);
    EXPECT_EQ(Function(ben, "social-invite_friend", Json::Object({{"friend_uid", ann.account}})).GetString("result"),
              "ok");
    EXPECT_EQ(Function(ann, "social-accept_friend", Json::Object({{"friend_uid", ben.account}})).GetString("result"),
              "ok");
    EXPECT_EQ(Function(ben, "social-my_friends", Json::Object())["data"].Count(), 1);
}

TEST_P(CloudServerTest, AListenerHearsAMessageAsSoonAsItIsSent) {
    const Player ann = Join("Ann");
    const Player ben = Join("Ben");
    engine::HttpCall listening = Listen(ben);
    // The call must still be held at this point: had it been answered already, the time measured
    // next would mean nothing.
    ASSERT_FALSE(listening.IsDone()) << listening.Response().body;
    const auto [took, heard] = SayAndHear(ann, "hi", listening);
    // Finish gives up after ten seconds, so an answer within two cannot come from a wait that
    // merely ran out.
    EXPECT_LT(took, std::chrono::seconds(2));
    // The message travels as JSON text inside a JSON string, which is why its quotes appear with
    // backslashes in the raw body.
    EXPECT_THAT(heard, HasSubstr(R"(\"content\":\"hi\")"));
}

// The waiting players are told from memory: just what asking without waiting would have told them.
TEST_P(CloudServerTest, WaitingPlayersHearWhatAskingWouldHaveToldThem) {
    const Player ann = Join("Ann");
    std::vector<Player> listeners{Join("Ben"), Join("Cat"), Join("Dan")};
    // Nobody speaks between this and the listeners' own chat_open calls, so asking from this
    // cursor later covers the same news as they waited for.
    const std::int64_t cursor =
        Post("/v1/chat_open", ann.token, R"({"database": "bramble_quests", "path": "global"})").body.GetLong("cursor");
    std::vector<engine::HttpCall> listening;
    for (const Player& player : listeners)
        listening.push_back(Listen(player));
    const auto [took, heard] = SayAndHear(ann, "to all", listening.front());
    EXPECT_LT(took, std::chrono::seconds(2));
    // The same question as in Listen but without a wait, so the server answers it at once from
    // what it has.
    const Json asked = Json::Object({{"chat", cursor}, {"rooms", Json::Array({"bramble_quests/global"})}});
    for (std::size_t index = 0; index < listeners.size(); ++index) {
        // The first listener's answer was already collected by SayAndHear; the others are fetched
        // here.
        const Json told = Json::Parse(index == 0 ? heard : Finish(listening[index]).body);
        // The whole bodies are compared, so a difference in any field counts, not just one in the
        // message.
        EXPECT_EQ(told, Post("/v1/events", listeners[index].token, asked.Dump()).body) << index;
        EXPECT_THAT(told["chat"][0].GetString("message"), HasSubstr("to all"));
    }
}

// A push for a waiting player, from another player's call on this server or on another one, is heard at once.
TEST_P(CloudServerTest, AWaitingPlayerHearsAPushAtOnce) {
    // This server has its own service and its own opening of the store, so nothing passes between
    // the two in memory through a shared object.
    Running second(OpenStore());
    const Player ann = Join("Ann");
    const Player ben = Join("Ben");
    const Player cat = Join("Cat");
    const std::string first = address;
    // Ben waits at each server in turn, while the invitation goes to the first one both times. The
    // first round stays within one server, and the second has to cross over.
    for (const std::string& server : {first, second.Address()}) {
        address = server;
        engine::HttpCall listening = Listen(ben);
        address = first;
        const auto sent = Clock::now();
        // Ann's invitation is used up in the first round, so Cat sends the second and it is a new
        // one for Ben.
        const Player& asking = server == first ? ann : cat;
        ASSERT_EQ(
            Function(asking, "social-invite_friend", Json::Object({{"friend_uid", ben.account}})).GetString("result"),
            "ok");
        const Json news = Json::Parse(Finish(listening).body);
        EXPECT_LT(Clock::now() - sent, std::chrono::seconds(3)) << server;
        ASSERT_EQ(news["pushes"].Count(), 1) << news.Dump();
        EXPECT_THAT(news["pushes"][0].AsString(), HasSubstr(asking.account));
        // Taken, so that the next wait is for a new one.
        Post("/v1/events", ben.token, Json::Object({{"pushes", news["last_push"]}}).Dump());
    }
}

TEST_P(CloudServerTest, WrongRequestsAreRefused) {
    const Player ann = Join("Ann");
    EXPECT_EQ(Post("/v1/mails", "", "{}").status, 401);
    EXPECT_EQ(Post("/v1/mails", "forged", "{}").status, 401);
    EXPECT_EQ(Post("/v1/nothing", ann.token, "{}").status, 400);
    EXPECT_EQ(Post("/v1/mails", ann.token, "{not json").status, 400);
    EXPECT_EQ(Post("/v1/mails", ann.token, std::string(cloud::Service::MaxBodyBytes + 10, ' ')).status, 413);
    EXPECT_EQ(Post("/elsewhere", ann.token, "{}").status, 404);
    // Sent without the method that Post sets, to an operation that does exist, so the 400 is not
    // for an unknown name.
    engine::HttpCall get({.url = address + "/v1/mails"});
    EXPECT_EQ(Finish(get).status, 400);
    // Ends with a good request, which shows that the refusals above had their own causes and left
    // both the server and Ann's session working.
    EXPECT_EQ(Post("/v1/mails", ann.token, "{}").status, 200);
}

// The key is the one that Running gives its server. With it the answer changes from 403 to 503:
// the request gets past the check of the key, but no translation comes back.
TEST_P(CloudServerTest, TheTranslationEndpointAsksForItsKey) {
    const std::string line = R"({"text": "hello", "target": "de"})";
    EXPECT_EQ(Post("/?token=wrong", "", line).status, 403);
    const Answer answer = Post("/?token=k3y5ab", "", line);
    EXPECT_EQ(answer.status, 503);
    EXPECT_FALSE(answer.body.Has("translated"));
}

TEST_P(CloudServerTest, TheHostSignsInAndCallsThroughTheServer) {
    host::KeyValueStore device(folder.Path() / "save.db");
    host::CloudLink link(device["device"], host::CloudLink::Server(address));
    // Every reply in this test lands here in order of arrival, from both links, so the indexes
    // below depend on each earlier step having added its share.
    std::vector<cloud::Reply> replies;
    const auto keep = [&](const cloud::Reply& reply) { replies.push_back(reply); };
    // The count is the total so far, not the number of new replies. It fails when too few have
    // come in time and also when more have come than expected.
    const auto finish = [&](std::size_t count) {
        for (const auto giveUp = Clock::now() + std::chrono::seconds(10);
             replies.size() < count && Clock::now() < giveUp;) {
            link.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return replies.size() == count;
    };
    link.SignIn("sign_in", Json::Object(), keep);
    ASSERT_TRUE(finish(1));
    EXPECT_TRUE(link.HasSession());
    // The read is sent without waiting for the write, and must still see it: the link keeps calls
    // in their order.
    link.Call("document_set", Json::Object({{"collection", "card"}, {"json", Json::Object({{"a", 1}})}}), keep);
    link.Call("document_read", Json::Object({{"collection", "card"}}), keep);
    ASSERT_TRUE(finish(3));
    EXPECT_EQ(replies[2].body.GetString("json"), R"({"a":1})");

    // On a screen, a body still being made on a worker holds back the calls made after it, which go in their order
    // once it is made; one whose making failed is refused for its reason.
    engine::Waits::SetLateResultsWaited(false);
    std::promise<std::string> making;
    link.CallWithText("document_set", {making.get_future().share(), 100}, keep);
    link.Call("document_read", Json::Object({{"collection", "card"}}), keep);
    // Gives the link twenty polls in which it could wrongly send the read, while the body ahead of
    // it is still unmade.
    for (int frame = 0; frame < 20; ++frame) {
        link.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(replies.size(), 3u) << "a call went before the body made ahead of it";
    making.set_value(R"({"collection":"card","json":{"a":2}})");
    // Kept in a variable and not asserted here, because a failing ASSERT would return before the
    // setting is restored.
    bool finished = finish(5);
    std::promise<std::string> failing;
    // The exception travels through the future to the link, which answers with a BadRequest whose
    // error is the exception's text.
    failing.set_exception(std::make_exception_ptr(std::runtime_error("not a JSON object")));
    link.CallWithText("document_set", {failing.get_future().share(), 100}, keep);
    // If the earlier wait already failed, this one is not started, which saves another ten
    // seconds.
    finished = finished && finish(6);
    engine::Waits::SetLateResultsWaited(true);
    ASSERT_TRUE(finished);
    EXPECT_TRUE(replies[3].Succeeded()) << replies[3].Error();
    EXPECT_EQ(replies[4].body.GetString("json"), R"({"a":2})");
    EXPECT_EQ(replies[5].status, cloud::Status::BadRequest);
    EXPECT_EQ(replies[5].Error(), "not a JSON object");

    // An answer that the game is handed whole keeps the text that the server sent.
    link.CallForText("document_read", Json::Object({{"collection", "card"}}), keep);
    ASSERT_TRUE(finish(7));
    EXPECT_EQ(Json::TryParse(replies[6].written).value_or(Json()).GetString("json"), R"({"a":2})");

    // Nothing listens on port 1.
    host::CloudLink nowhere(device["device"], host::CloudLink::Server("http://127.0.0.1:1/"));
    nowhere.CallForText("mails", Json::Object(), keep);
    // A loop of its own, since finish polls the other link and this one would never move.
    for (const auto giveUp = Clock::now() + std::chrono::seconds(10); replies.size() < 8 && Clock::now() < giveUp;) {
        nowhere.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(replies.size(), 8u);
    // With no server to answer, the callback is still called, with the status Unavailable and an
    // empty text.
    EXPECT_EQ(replies[7].status, cloud::Status::Unavailable);
    EXPECT_EQ(replies[7].written, "");
}

// Several servers share one PostgreSQL database, and the room's news reaches a listener on another server.
TEST_P(CloudServerTest, ServersSharingADatabaseHearEachOthersRooms) {
    if (GetParam() != Kind::Postgres)
        GTEST_SKIP() << "SQLite is for servers on one machine";
    Running second(OpenStore());
    const Player ann = Join("Ann");
    const std::string first = address;
    // Ben joins and listens at the second server, then the address goes back to the first, where
    // Ann speaks.
    address = second.Address();
    const Player ben = Join("Ben");
    engine::HttpCall listening = Listen(ben);
    address = first;
    const auto [took, heard] = SayAndHear(ann, "across", listening);
    EXPECT_LT(took, std::chrono::seconds(2));
    EXPECT_THAT(heard, HasSubstr(R"(\"content\":\"across\")"));
    // Ann, known to the first server, is found through the second.
    EXPECT_EQ(Function(ben, "social-search_friend_by_tag", Json::Object({{"tag", ann.tag}}))["data"].GetString("uid"),
              ann.account);
}

// The framing of requests as a connection reads them, one after another while it is kept alive.
TEST(CloudHttpFraming, RequestsAreReadOneAfterAnotherAndSentWhereTheyAsk) {
    using Kind = cloud::HttpRequest::Kind;
    const auto read = [](const std::string& bytes) { return cloud::ReadHttpRequests(bytes, 8); };

    // Two requests lie back to back in one run of bytes. The second comes in chunks of 3 and 4
    // bytes, {"a and ":1}, which join into the 7 bytes of {"a":1}. The operation events gives the
    // kind Listen, where mails gives Call.
    const auto two = read("POST /v1/mails HTTP/1.1\r\nAuthorization: Bearer t0k\r\nContent-Length: 2\r\n\r\n{}"
                          "POST /v1/events HTTP/1.1\r\nAuthorization: Bearer t0k\r\nTransfer-Encoding: chunked\r\n"
                          "\r\n3\r\n{\"a\r\n4\r\n\":1}\r\n0\r\n\r\n");
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0].kind, Kind::Call);
    EXPECT_EQ(two[0].operation, "mails");
    EXPECT_EQ(two[0].token, "t0k");
    EXPECT_EQ(two[1].kind, Kind::Listen);
    EXPECT_EQ(two[1].body, R"({"a":1})");

    // Here the token comes from the query, and is found even behind another parameter.
    const auto translation = read("POST /?x=1&token=k3y HTTP/1.1\r\nContent-Length: 2\r\n\r\n{}");
    ASSERT_EQ(translation.size(), 1u);
    EXPECT_EQ(translation[0].kind, Kind::Translate);
    EXPECT_EQ(translation[0].token, "k3y");

    // The last of these announces 99999999 bytes and sends none: it is refused on its header
    // alone, without waiting for a body.
    const struct {
        const char* bytes;
        cloud::Status refused;
    } refusals[] = {
        {"GET /v1/mails HTTP/1.1\r\n\r\n", cloud::Status::BadRequest},
        {"POST /v2/mails HTTP/1.1\r\nContent-Length: 0\r\n\r\n", cloud::Status::NotFound},
        {"POST /v1/save_upload HTTP/1.1\r\nContent-Length: 99999999\r\n\r\n", cloud::Status::TooLarge},
    };
    for (const auto& each : refusals) {
        const auto requests = read(each.bytes);
        // A bad request still yields one entry, marked as refused and carrying its status, unlike
        // a request cut short, which yields none.
        ASSERT_EQ(requests.size(), 1u) << each.bytes;
        EXPECT_EQ(requests[0].kind, Kind::Refused);
        EXPECT_EQ(requests[0].refusal.status, each.refused) << each.bytes;
    }
    // A request cut short, or a connection closed after one, ends the reading.
    EXPECT_TRUE(read("POST /v1/mails HTTP/1.1\r\nContent-Length: 9\r\n\r\n{}").empty());
    // Connection: close on the first request means that the second, though complete, is not read.
    EXPECT_EQ(read("POST /v1/mails HTTP/1.1\r\nConnection: close\r\nContent-Length: 2\r\n\r\n{}"
                   "POST /v1/mails HTTP/1.1\r\nContent-Length: 2\r\n\r\n{}")
                  .size(),
              1u);
}

INSTANTIATE_TEST_SUITE_P(Stores, CloudServerTest, testing::Values(Kind::Sqlite, Kind::Postgres),
                         [](const testing::TestParamInfo<Kind>& info) {
                             return info.param == Kind::Sqlite ? "Sqlite" : "Postgres";
                         });

} // namespace
