// Two players befriend each other, gift, chat and help through the friends' model, with the host's own cloud and
// with fernhollow-cloud's server on loopback over SQLite and over PostgreSQL.

#include "cloud/http_server.h"
#include "cloud/service.h"
#include "platform/firebase/firebase_system.h"
#include "services/module/qz_services.h"
#include "social/friends/friends_cloud_functions.h"
#include "social/friends/friends_system.h"
#include "support/platform_test.h"
#include "support/test_postgres.h"

#include <thread>

using engine::Json;
using testing::ElementsAre;
using testing::HasSubstr;
using namespace Qelm::Chat;

namespace {

// Where the friends' cloud runs; the same story is played against each.
enum class Cloud { InTheHost, ServerOnSqlite, ServerOnPostgres };

class FriendsCloudTest : public PlatformTest, public testing::WithParamInterface<Cloud> {
protected:
    // Runs a cloud server on its own thread for as long as the object lives. The members are made
    // in the order they need each other: the server uses the service, and the thread uses the
    // server.
    struct Server {
        // Port 0 lets the system pick a free port, which SetUp then asks for, so runs side by side
        // do not clash.
        explicit Server(std::unique_ptr<cloud::Store> store)
            : service(std::move(store)),
              server(service, {.address = "127.0.0.1", .port = 0}),
              thread([this] { server.Run(); }) {}
        // Stop makes Run return, and only then can the join end. Destroying a thread that is still
        // joinable would terminate the process.
        ~Server() {
            server.Stop();
            thread.join();
        }
        cloud::Service service;
        cloud::HttpServer server;
        std::thread thread;
    };

    void SetUp() override {
        // The skip leaves SetUp at once and the test body is not run, but gtest still calls
        // TearDown, which then finds no server.
        if (GetParam() == Cloud::ServerOnPostgres && !postgres.Exists())
            GTEST_SKIP() << "FERNHOLLOW_TEST_POSTGRES names no PostgreSQL server";
        if (GetParam() != Cloud::InTheHost) {
            server.emplace(GetParam() == Cloud::ServerOnSqlite ? cloud::OpenSqliteStore(folder.Path() / "cloud.db")
                                                               : cloud::OpenPostgresStore(postgres.Connection()));
            // Set before any player's game starts, so that each of them talks to this server.
            device.cloudServer = "http://127.0.0.1:" + std::to_string(server->server.Port());
        }
        QzServices::Init();
        ASSERT_TRUE(TestHost::RunUntil([] { return QzServices::isReady; }));
    }
    // The game stops first, so that it does not lose its cloud while still running.
    void TearDown() override {
        device.Stop();
        server.reset();
    }

    // The player's game, signed in and known to the cloud; gives the player's tag.
    std::string Play(const std::string& player) {
        // Starts the device as this player, which is how the test changes sides: each call leaves
        // the player before and goes on as the one named.
        device.Start(player);
        TestHost::SignIn();
        EXPECT_TRUE(TestHost::RunUntil([] { return !Me().empty(); })) << player << " is not signed in";
        FriendsCloudFunctions& cloud = FriendsCloudFunctions::Instance();
        std::string tag;
        // The callback writes to a local variable, so the wait below must see it through before
        // returning. If no tag comes, the test is marked failed and an empty tag returned.
        cloud.FriendsSystem_SocialInit({}, [&tag](const std::string& mine) { tag = mine; });
        EXPECT_TRUE(TestHost::RunUntil([&] { return !tag.empty(); })) << player << " has no tag";
        return tag;
    }
    // Gives the id of whoever is playing now, so a player's id has to be noted before the next
    // Play.
    static std::string Me() { return FirebaseSystem::Instance().FirebaseID(); }
    // Runs a request to its end: `start` is given the callbacks to pass on.
    static bool Finish(const std::function<void(FriendsSystem::Action, FriendsSystem::Action)>& start) {
        // Empty until one of the callbacks runs, which tells a request still under way from one
        // that failed. The result is false both for a failure and for no answer in time.
        std::optional<bool> ok;
        start([&] { ok = true; }, [&] { ok = false; });
        return TestHost::RunUntil([&] { return ok.has_value(); }) && *ok;
    }
    // Shows the list as last refreshed, so a test refreshes it before looking.
    static std::vector<FriendsMessageType> Mail() {
        std::vector<FriendsMessageType> types;
        for (const auto& mail : FriendsSystem::Instance().messageList)
            types.push_back(mail.MessageType);
        return types;
    }

    FriendsSystem& friends = FriendsSystem::Instance();
    TemporaryFolder folder;
    TestPostgres postgres;
    // Declared after the folder, so it is destroyed before it: the SQLite file lies in that folder
    // and must be closed before the folder goes.
    std::optional<Server> server;
};

TEST_P(FriendsCloudTest, TwoPlayersBefriendGiftChatAndHelpEachOther) {
    // Ann plays once before Ben does anything, so that the cloud knows her and her id can be used
    // later on.
    Play("ann");
    const std::string ann = Me();
    const std::string bensTag = Play("ben");
    const std::string ben = Me();

    // Ben is found by his tag, and asked.
    Play("ann");
    std::optional<FriendsData_People> found;
    friends.SearchFriendByTag(bensTag, [&](const FriendsData_People& person) { found = person; });
    ASSERT_TRUE(TestHost::RunUntil([&] { return found.has_value(); }));
    EXPECT_EQ(found->uid, ben);
    // A tag that nobody has is told to the player, and is no fault of the game's.
    bool missed = false;
    // The failure callback must answer a tag nobody has; the empty success callback would leave
    // `missed` unset and the wait would run out.
    friends.SearchFriendByTag("NOBODY99", [](const FriendsData_People&) {}, [&] { missed = true; });
    ASSERT_TRUE(TestHost::RunUntil([&] { return missed; }));
    EXPECT_TRUE(Finish([&](auto ok, auto fail) { friends.InviteFriend(ben, ok, fail); }));
    EXPECT_TRUE(friends.ContainsInTryAddFriendDict(ben));

    // Ben accepts, and sends a gift.
    Play("ben");
    // Ann's request was made in another session, so Ben's list has to be fetched before it can
    // show it.
    ASSERT_TRUE(Finish([&](auto ok, auto fail) { friends.RefreshMessageList(ok, fail); }));
    EXPECT_THAT(Mail(), ElementsAre(FriendsMessageType::FriendsRequest));
    ASSERT_TRUE(Finish([&](auto ok, auto fail) { friends.AcceptFriendAndRefresh(ann, ok, fail); }));
    ASSERT_TRUE(Finish([&](auto ok, auto fail) { friends.RefreshMyFriendsList(ok, fail); }));
    ASSERT_EQ(friends.MyFriendList.size(), 1u);
    EXPECT_EQ(friends.MyFriendList[0].uid, ann);
    // Starts the day's count from a known value, so the 1 below is this gift alone.
    friends.TotalGiveGiftCountToday = 0;
    EXPECT_TRUE(Finish([&](auto ok, auto fail) { friends.SendGift(ann, ok, fail); }));
    EXPECT_EQ(friends.TotalGiveGiftCountToday, 1);
    EXPECT_TRUE(FriendsData_Friend::HasSendGiftToday(ann));
    // False could also mean that no answer came; the social-send_gift error checked at the end
    // shows that it was refused.
    EXPECT_FALSE(Finish([&](auto ok, auto fail) { friends.SendGift(ann, ok, fail); })); // one a day to each friend

    // Ben asks the room for lives.
    friends.chatModule_Friends().StartListenChat("global", "bramble_quests", false);
    friends.chatModule_Friends().SendChatMessage(
        MakeShared<ChatMsg_Helps>(ben, "Ben's camp", std::nullopt, 5, std::nullopt));
    const auto room = [this] { return friends.chatModule_Friends().ChatMsg().ChatMessage_InOrder; };
    // The request is taken from the room once it has come back, since its message id is what Ann
    // and Ben name it by later.
    ASSERT_TRUE(TestHost::RunUntil([&] { return !room().empty(); }));
    const NullableText request = room().back()->messageID;

    // Ann takes the gift, and helps.
    Play("ann");
    ASSERT_TRUE(Finish([&](auto ok, auto fail) { friends.RefreshMessageList(ok, fail); }));
    EXPECT_THAT(Mail(), ElementsAre(FriendsMessageType::Gift));
    std::vector<std::string> judged;
    bool collected = false;
    // Ben is named twice for his one gift. Each entry is judged by itself, the second is refused,
    // and the closing callback still runs.
    friends.AcceptAllGifts(
        {ben, ben}, [&](const std::string& uid, bool accepted) { judged.push_back(uid + (accepted ? "+" : "-")); },
        [&] { collected = true; });
    ASSERT_TRUE(TestHost::RunUntil([&] { return collected; }));
    EXPECT_THAT(judged, ElementsAre(ben + "+", ben + "-")); // a gift is taken once
    EXPECT_TRUE(friends.messageList.empty());

    std::optional<bool> helped;
    friends.HelpOthersAsync(
        FriendsSystem::AddHelpsParams(1, request, ann, "Ann's camp", std::nullopt),
        [&](const std::string&) { helped = true; }, [&](const std::string&) { helped = false; });
    ASSERT_TRUE(TestHost::RunUntil([&] { return helped.has_value(); }));
    EXPECT_TRUE(*helped);

    // Ben claims the help, once.
    Play("ben");
    // Gives the number of helpers paid, or 0 when the claim fails. No answer at all gives 99,
    // which matches neither expectation below.
    const auto claim = [this, &request] {
        std::optional<size_t> helpers;
        friends.ClaimHelpsAsync(
            FriendsSystem::ClaimHelpsParams(request),
            [&](const FriendsSystem::Speakers& paid, const std::string&) { helpers = paid.size(); },
            [&](const std::string&) { helpers = 0; });
        EXPECT_TRUE(TestHost::RunUntil([&] { return helpers.has_value(); }));
        return helpers.value_or(99);
    };
    // Ann is the one helper, so the first claim pays for 1. The second finds nothing more to pay.
    EXPECT_EQ(claim(), 1u);
    EXPECT_EQ(claim(), 0u);
    // Just two errors may be left, in the order they arose: Ben's second gift and the second
    // taking of it. Neither the unknown tag nor the repeated claim may leave one.
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("social-send_gift false:"), HasSubstr("social-accept_gift false:")));
}

INSTANTIATE_TEST_SUITE_P(Clouds, FriendsCloudTest,
                         testing::Values(Cloud::InTheHost, Cloud::ServerOnSqlite, Cloud::ServerOnPostgres),
                         [](const testing::TestParamInfo<Cloud>& info) {
                             // Names each run after its cloud, so a failure report says which one
                             // it was; gtest allows only letters, digits and underscores here.
                             return std::string(info.param == Cloud::InTheHost        ? "InTheHost"
                                                : info.param == Cloud::ServerOnSqlite ? "ServerOnSqlite"
                                                                                      : "ServerOnPostgres");
                         });

} // namespace
