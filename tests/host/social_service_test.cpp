#include "cloud/http_server.h"
#include "cloud/operator.h"
#include "cloud/service.h"
#include "engine/async/waits.h"
#include "engine/net/http.h"
#include "engine/storage/database.h"
#include "host/services/social_service.h"
#include "host/services/storage_service.h"
#include "host/storage/key_value_store.h"
#include "platform/bridge/platform_sdk.h"
#include "platform/bridge/platform_sdk_listener.h"
#include "platform/firebase/firebase_system.h"
#include "social/chat/chat_module.h"
#include "support/loopback_server.h"
#include "support/platform_test.h"
#include "support/world_aside.h"

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

using engine::Json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;
using Listener = PlatformSdkListener;
using Clock = std::chrono::steady_clock;

namespace {

// A chat module of the game's, listening in the friends' room, and the text of each message that it reported.
class ListeningRoom : public engine::Tracked {
public:
    ListeningRoom() {
        room.MessageCallBackEvent.Subscribe(this, [this](const Qelm::Chat::MessagePtr& message) {
            said.push_back(message.As<Qelm::Chat::ChatMsg_Text>()->content);
        });
        room.StartListenChat("global", "bramble_quests", false);
    }

    // The room as the player reads it: each message once, in order.
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (const Qelm::Chat::MessagePtr& message : room.ChatMsg().ChatMessage_InOrder)
            shown.push_back(message.As<Qelm::Chat::ChatMsg_Text>()->content);
        return shown;
    }

    Qelm::Chat::ChatModule_Public room;
    std::vector<std::string> said;
};

// The game's player, Ann, says a line in the friends' room.
void SayInTheGame(const std::string& content) {
    PlatformSdk::Instance().SendChat(
        "bramble_quests", "global",
        Json::Object(
            {{"uid", FirebaseSystem::Instance().FirebaseID()}, {"name", "ann"}, {"type", "text"}, {"content", content}})
            .Dump(2));
}

// Frames at sixty a second by the wall's clock, as on a screen, until the condition holds; false after two seconds.
bool PacedUntil(const std::function<bool()>& condition, int* frames = nullptr) {
    const auto start = Clock::now();
    for (int frame = 0; frame < 120; ++frame) {
        if (condition()) {
            if (frames)
                *frames = frame;
            return true;
        }
        TestHost::RunFrames();
        std::this_thread::sleep_until(start + (frame + 1) * std::chrono::microseconds(16'667));
    }
    return false;
}

void PacedFrames(int count) {
    PacedUntil([&count] { return count-- == 0; });
}

// Two players on one machine: each game has a data folder of its own, and they share the cloud folder.
class SocialServiceTest : public PlatformTest {
protected:
    SocialServiceTest() {
        Listener::OnCloudFunctionResult.Subscribe(this, Note("result"));
        Listener::OnCloudFunctionFailed.Subscribe(this, Note("failed"));
        Listener::OnChatMessage.Subscribe(this, Note("chat"));
        Listener::OnChatMessageChanged.Subscribe(this, Note("changed"));
        Listener::OnGrpcInAppMessage.Subscribe(this, Note("push"));
        Listener::OnGetMailsSuccessEvent.Subscribe(this, Note("mails"));
        Listener::OnClaimMailSuccessEvent.Subscribe(this, Note("claimed"));
        Listener::OnClaimRewardCodeFailEvent.Subscribe(this, Note("refused"));
    }

    // Starts the player's game, signed in and known to the friends by name.
    std::string Play(const std::string& player) {
        device.Start(player);
        TestHost::SignIn();
        Function(
            "social-init",
            Json::Object({{"name", player}, {"avatar", "Profile_picture_1"}, {"power", 1}, {"star", 1}, {"tag", ""}}));
        std::string tag;
        for (const std::string& entry : Heard()) {
            if (entry.starts_with("result social-init|"))
                tag = Json::Parse(entry.substr(entry.find('|') + 1))["data"].GetString("tag");
            else
                arrivals.push_back(entry);
        }
        return tag;
    }

    void Function(const std::string& name, const Json& params) {
        PlatformSdk::Instance().CloudFunction(name, params.Dump());
        TestHost::RunFrames(2);
    }

    // The news that the game hears from the cloud in a while.
    void Wait() { TestHost::RunFrames(host::SocialService::FramesBetweenNews * 2 + 2); }

    // What the game heard while it started.
    std::vector<std::string> arrivals;
    // A game that an earlier test in this process left up sleeps meanwhile, where its home, once this test's device
    // had signed in, asked the cloud for its mail and the answer was heard among this test's.
    const WorldAside aside;

    cloud::Service Cloud() {
        return cloud::Service(cloud::OpenSqliteStore(device.DataFolder().parent_path() / "cloud" / "cloud.db"));
    }
};

TEST_F(SocialServiceTest, TwoGamesOnOneCloudBefriendEachOtherAndGift) {
    const std::string annTag = Play("ann");
    const std::string ann = FirebaseSystem::Instance().FirebaseID();
    Play("ben");
    Function("social-search_friend_by_tag", Json::Object({{"tag", annTag}}));
    EXPECT_THAT(Heard(), ElementsAre(HasSubstr(R"("name":"ann")")));
    Function("social-invite_friend", Json::Object({{"friend_uid", ann}, {"func_unique_id", "4"}}));
    EXPECT_THAT(Heard(), ElementsAre(HasSubstr(R"(result social-invite_friend|{"result":"ok","func_unique_id":"4"})")));

    arrivals.clear();
    Play("ann");
    Wait();
    EXPECT_THAT(arrivals, ElementsAre(HasSubstr(R"(push social|{"type":"friend_request")")));
    EXPECT_THAT(Heard(), testing::IsEmpty());
    Function("social-friend_messages", Json::Object());
    EXPECT_THAT(Heard(), ElementsAre(HasSubstr(R"("type":"invite")")));
    Function("social-nothing", Json::Object());
    EXPECT_THAT(Heard(), ElementsAre(HasSubstr(R"(failed social-nothing|{"code":"INVALID_ARGUMENT")")));
}

TEST_F(SocialServiceTest, TheCloudInTheGameHoldsNamesToTheGamesOwnWordList) {
    Play("ann");
    const auto update = [this](const std::string& name) {
        Function("social-update_profile",
                 Json::Object({{"name", name}, {"avatar", "Profile_picture_2"}, {"power", 1}, {"star", 1}}));
    };
    update("Sh1tHead");
    EXPECT_THAT(Heard(), ElementsAre(HasSubstr("not allowed")));
    update("Sunny Meadow");
    EXPECT_THAT(Heard(), ElementsAre(HasSubstr(R"(result social-update_profile|{"result":"ok")")));
}

TEST_F(SocialServiceTest, TheRoomIsHeardByEveryGameInIt) {
    Play("ann");
    PlatformSdk::Instance().InitChat("bramble_quests", "global", true);
    SayInTheGame("hello");
    Wait();
    const auto heard = Heard();
    ASSERT_THAT(heard, SizeIs(1));
    EXPECT_THAT(heard[0], HasSubstr(R"("content":"hello")"));
    EXPECT_THAT(heard[0], HasSubstr(R"("path":"global")"));

    Play("ben");
    PlatformSdk::Instance().InitChat("bramble_quests", "global", true);
    TestHost::RunFrames(2);
    EXPECT_THAT(Heard(), ElementsAre(HasSubstr("chat {")));
}

// The player's own line comes back as soon as the cloud has taken it, wherever the game is between its calls for
// news: the game hands it to the host in its next frame, the cloud takes it in the one after, and the news that the
// host asks for then comes in the next. (The room adds a new message two frames after that.)
TEST_F(SocialServiceTest, TheSpeakersOwnLineComesBackAsSoonAsTheCloudHasTakenIt) {
    Play("ann");
    PlatformSdk::Instance().InitChat("bramble_quests", "global", true);
    TestHost::RunFrames(2);
    Heard();
    for (int frames = 0; frames < host::SocialService::FramesBetweenNews; ++frames) {
        TestHost::RunFrames(frames);
        SayInTheGame("line " + std::to_string(frames));
        TestHost::RunFrames(3);
        EXPECT_THAT(Heard(), ElementsAre(HasSubstr("\"content\":\"line " + std::to_string(frames) + "\"")))
            << frames << " frames after the last line";
    }
}

// On a screen, where late results are not waited for, a game hears what another game on the same cloud folder says as
// soon as the cloud has it, wherever it is between its calls for news: the service in this process looks at its store
// for it between calls, and the game then asks at once, if a little time has passed since its last call.
TEST_F(SocialServiceTest, OnAScreenAGameHearsAnotherGamesLineAsSoonAsTheCloudHasIt) {
    Play("ann");
    PlatformSdk::Instance().InitChat("bramble_quests", "global", true);
    TestHost::RunFrames(2);
    Heard();
    // Ben's game beside Ann's, on the same machine: another process with a store of its own on the folder's file.
    cloud::Service cloud = Cloud();
    const Json ben = cloud.Call("sign_in", "", Json::Object()).body;
    struct OnAScreen {
        OnAScreen() { engine::Waits::SetLateResultsWaited(false); }
        ~OnAScreen() { engine::Waits::SetLateResultsWaited(true); }
    } onAScreen;
    for (int round = 0; round < host::SocialService::FramesBetweenNews / 2; ++round) {
        PacedFrames(host::SocialService::FramesBetweenNews + 2 * round);
        const std::string content = "line " + std::to_string(round);
        const Json message =
            Json::Object({{"uid", ben.GetString("account")}, {"name", "ben"}, {"type", "text"}, {"content", content}});
        ASSERT_TRUE(cloud
                        .Call("chat_send", ben.GetString("token"),
                              Json::Object({{"database", "bramble_quests"}, {"path", "global"}, {"message", message}}))
                        .Succeeded());
        Texts heard;
        int frames = 0;
        ASSERT_TRUE(PacedUntil(
            [&] {
                for (std::string& text : Heard())
                    heard.push_back(std::move(text));
                return !heard.empty();
            },
            &frames));
        EXPECT_THAT(heard, ElementsAre(HasSubstr("\"content\":\"" + content + "\"")));
        // A frame for the thread to look, one for the call and one for its answer, after the least time between calls.
        EXPECT_LE(frames, host::SocialService::FramesBetweenNewsElsewhere + 3) << "round " << round;
    }
}

// Another game on the same cloud folder that makes news without a pause has the game ask for it often, but leaves a
// quarter of the calls that the cloud allows a player to the player's own calls, so that gifts and friends still go.
TEST_F(SocialServiceTest, NewsWithoutAPauseLeavesTheCloudRoomForThePlayersOwnCalls) {
    Play("ann");
    PlatformSdk::Instance().InitChat("bramble_quests", "global", true);
    TestHost::RunFrames(2);
    Heard();
    // A busy room on the same cloud folder: a line in every frame, each speaker within what the room lets one say.
    cloud::Service cloud = Cloud();
    std::vector<Json> speakers;
    for (int speaker = 0; speaker < 8; ++speaker)
        speakers.push_back(cloud.Call("sign_in", "", Json::Object()).body);
    struct OnAScreen {
        OnAScreen() { engine::Waits::SetLateResultsWaited(false); }
        ~OnAScreen() { engine::Waits::SetLateResultsWaited(true); }
    } onAScreen;
    constexpr int kFrames = 120;
    int line = 0;
    int framesWithNews = 0;
    PacedUntil([&] {
        const Json& speaker = speakers[line % speakers.size()];
        const Json message = Json::Object({{"uid", speaker.GetString("account")},
                                           {"name", "ben"},
                                           {"type", "text"},
                                           {"content", "line " + std::to_string(line)}});
        EXPECT_TRUE(cloud
                        .Call("chat_send", speaker.GetString("token"),
                              Json::Object({{"database", "bramble_quests"}, {"path", "global"}, {"message", message}}))
                        .Succeeded());
        framesWithNews += Heard().empty() ? 0 : 1;
        return ++line > kFrames;
    });
    ASSERT_GT(framesWithNews, kFrames / host::SocialService::FramesBetweenNews) << "the game heard no more than usual";
    // Each call for news is answered in a frame of its own, at sixty frames a second.
    const double allowedInTheFrames = cloud::Settings{}.callsPerMinute / 60.0 * kFrames / 60.0;
    EXPECT_LE(framesWithNews, allowedInTheFrames * 3 / 4 + 1);
}

TEST_F(SocialServiceTest, AClaimedMailsRewardsArriveAsAPush) {
    const std::string tag = Play("ann");
    cloud::Service cloud = Cloud();
    const std::int64_t id = cloud::operators::SendMail(
        cloud.GetStore(), {.to = tag, .title = "Hello", .rewards = "gems,5"}, cloud.NowMilliseconds());
    PlatformSdk::Instance().getMails();
    TestHost::RunFrames(2);
    PlatformSdk::Instance().claimMail(id);
    PlatformSdk::Instance().claimRewardCode("nothing");
    Wait();
    EXPECT_THAT(Heard(), ElementsAre(HasSubstr(R"("title":"Hello")"), "claimed " + std::to_string(id),
                                     "refused no such code", HasSubstr("push mail|"),
                                     HasSubstr(R"(push reward_claimed|{"type":"reward_claimed","claim_id":"mail:)")));
}

// A game on fernhollow-cloud's server on loopback, which holds the game's call for news open while it has none.
class SocialServiceOnAServerTest : public PlatformTest {
protected:
    SocialServiceOnAServerTest() {
        Listener::OnChatMessage.Subscribe(this, Note("chat"));
        device.cloudServer = "http://127.0.0.1:" + std::to_string(served->server.Port());
    }
    ~SocialServiceOnAServerTest() override {
        device.Stop();
        served.reset();
    }

    // The server on its own thread, over the test's store.
    struct Served {
        explicit Served(const std::filesystem::path& file, std::uint16_t port = 0)
            : service(cloud::OpenSqliteStore(file)), server(service, {.address = "127.0.0.1", .port = port}) {}
        ~Served() {
            server.Stop();
            thread.join();
        }
        cloud::Service service;
        cloud::HttpServer server;
        std::thread thread{[this] { server.Run(); }};
    };

    // The server goes away, closing every connection, and comes back on the same port and store.
    void StopServer() { served.reset(); }
    void StartServer() { served.emplace(folder.Path() / "cloud.db", Port()); }
    std::uint16_t Port() const { return static_cast<std::uint16_t>(std::stoi(device.cloudServer.substr(17))); }

    // A call to the server from another player's game, waited for.
    Json Post(const std::string& operation, const std::string& token, const Json& body) {
        engine::HttpHeaders headers{{"Content-Type", "application/json"}};
        if (!token.empty())
            headers.emplace_back("Authorization", "Bearer " + token);
        engine::HttpCall call({.url = device.cloudServer + "/v1/" + operation,
                               .method = "POST",
                               .headers = headers,
                               .body = body.Dump()});
        const auto giveUp = Clock::now() + std::chrono::seconds(5);
        while (!call.IsDone() && Clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EXPECT_EQ(call.Response().status, 200) << operation << ": " << call.Response().body;
        return Json::TryParse(call.Response().body).value_or(Json());
    }
    void Say(const Json& speaker, const std::string& content) {
        const Json message = Json::Object(
            {{"uid", speaker.GetString("account")}, {"name", "ben"}, {"type", "text"}, {"content", content}});
        Post("chat_send", speaker.GetString("token"),
             Json::Object({{"database", "bramble_quests"}, {"path", "global"}, {"message", message}}));
    }
    // Signs the game in, and waits until the server has answered.
    static void SignIn() {
        TestHost::SignIn();
        ASSERT_TRUE(TestHost::RunUntil([] { return FirebaseSystem::Instance().IsFirebaseLinked(); }));
    }
    // Runs the game's frames until it hears something, and gives what it heard.
    Texts HearSome() {
        Texts heard;
        EXPECT_TRUE(TestHost::RunUntil([&] { return !(heard = Heard()).empty(); }));
        return heard;
    }

    TemporaryFolder folder;
    std::optional<Served> served{std::in_place, folder.Path() / "cloud.db"};
};

TEST_F(SocialServiceOnAServerTest, ARoomOpenedWhileTheGameWaitsForNewsIsHeardAtOnce) {
    const Json ben = Post("sign_in", "", Json::Object());
    Say(ben, "before");

    device.Start("ann");
    TestHost::SignIn();
    // Ann's game asks for news once it is signed in, and the server holds that call open while there is none.
    const auto signedIn = Clock::now();
    EXPECT_TRUE(TestHost::RunUntil([&] { return Clock::now() - signedIn > std::chrono::milliseconds(300); }));
    ASSERT_THAT(Heard(), testing::IsEmpty());

    PlatformSdk::Instance().InitChat("bramble_quests", "global", true);
    EXPECT_THAT(HearSome(), ElementsAre(HasSubstr(R"("content":"before")")));

    const auto sent = Clock::now();
    Say(ben, "after");
    EXPECT_THAT(HearSome(), ElementsAre(HasSubstr(R"("content":"after")")));
    EXPECT_LT(Clock::now() - sent, std::chrono::milliseconds(500));
}

// A server holds each call for news open until there is some, and the game makes the next as soon as the last is
// answered, if it was held for a while: a line said soon after another is pushed to the game too, and comes in the
// room's own two frames, not at the next call.
TEST_F(SocialServiceOnAServerTest, ALineSaidSoonAfterAnotherIsPushedToTheGameAtOnce) {
    const Json ben = Post("sign_in", "", Json::Object());
    device.Start("ann");
    SignIn();
    ListeningRoom room;
    PacedFrames(30);
    for (int round = 0; round < 3; ++round) {
        Say(ben, "first " + std::to_string(round));
        ASSERT_TRUE(PacedUntil([&] { return room.said.size() == static_cast<std::size_t>(2 * round + 1); }));
        TestHost::RunFrames(round + 1);
        Say(ben, "soon after " + std::to_string(round));
        int frames = 0;
        ASSERT_TRUE(PacedUntil([&] { return room.said.size() == static_cast<std::size_t>(2 * round + 2); }, &frames));
        EXPECT_LT(frames, host::SocialService::FramesBetweenNews - 4) << "round " << round;
        PacedFrames(host::SocialService::FramesBetweenNews * 2);
    }
}

// The push of a claim's reward is told once in a run, and again after a restart, until the game has confirmed it and
// this device's store has committed since. Those before it are taken as they are told.
TEST_F(SocialServiceTest, AClaimsRewardIsToldAgainUntilTheGameConfirmsIt) {
    const std::string tag = Play("ann");
    cloud::Service cloud = Cloud();
    const std::int64_t id = cloud::operators::SendMail(
        cloud.GetStore(), {.to = tag, .title = "Hello", .rewards = "gems,5"}, cloud.NowMilliseconds());
    PlatformSdk::Instance().claimMail(id);
    Wait();
    const std::string reward =
        "push reward_claimed|{\"type\":\"reward_claimed\",\"claim_id\":\"mail:" + std::to_string(id) +
        R"(","rewards":"gems,5"})";
    EXPECT_THAT(Heard(), ElementsAre("claimed " + std::to_string(id), HasSubstr("push mail|"), reward));
    Wait();
    EXPECT_THAT(Heard(), testing::IsEmpty());

    arrivals.clear();
    Play("ann");
    Wait();
    EXPECT_THAT(arrivals, ElementsAre(reward));
    PlatformSdk::Instance().confirmClaim("mail:" + std::to_string(id));
    Wait();

    arrivals.clear();
    Play("ann");
    Wait();
    EXPECT_THAT(arrivals, testing::IsEmpty());
    EXPECT_THAT(Heard(), testing::IsEmpty());
}

// A claim's reward is stored and confirmed in one frame, whose commit reaches the disk while the next runs. A kill at
// any moment finds the reward on the disk, or the push still kept by the cloud, so that it comes again: never neither.
// Here another program holds the file, so that the commit fails and waits for its next try, and the cloud keeps the
// push all that while.
TEST_F(SocialServiceTest, TheCloudLetsGoOfAClaimOnlyOnceWhatItPaidIsOnTheDisk) {
    const std::string tag = Play("ann");
    cloud::Service cloud = Cloud();
    const std::int64_t id = cloud::operators::SendMail(
        cloud.GetStore(), {.to = tag, .title = "Hello", .rewards = "gems,5"}, cloud.NowMilliseconds());
    PlatformSdk::Instance().claimMail(id);
    Wait();
    const std::string claim = "mail:" + std::to_string(id);
    ASSERT_THAT(Heard(), testing::Contains(HasSubstr(claim)));
    const auto kept = [&] {
        return cloud.GetStore()
                   .FindInteger("SELECT count(*) FROM pushes WHERE text LIKE ?", {"%" + claim + "%"})
                   .value_or(0) > 0;
    };
    const std::filesystem::path file = device.DataFolder() / host::StorageService::FileName;
    const auto onTheDisk = [&] { return host::KeyValueStore(file)["game"].Get<std::string>("paid") == claim; };
    ASSERT_TRUE(kept());

    {
        engine::Database holder(file, engine::Database::Access::ReadWrite);
        holder.Run("BEGIN EXCLUSIVE");
        PlatformSdk::Instance().MMSetStringValue("paid", claim);
        PlatformSdk::Instance().confirmClaim(claim);
        for (int frame = 0; frame < 3 * host::SocialService::FramesBetweenNews; ++frame) {
            TestHost::RunFrames();
            ASSERT_TRUE(kept()) << "the cloud let go of the claim while only the game's memory held it, frame "
                                << frame;
        }
        holder.Run("ROLLBACK");
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot be written")));
    EXPECT_FALSE(onTheDisk());
    EXPECT_TRUE(TestHost::RunUntil([&] { return !kept(); })) << "the cloud never heard that the claim was paid";
    EXPECT_TRUE(onTheDisk());
}

// A push is numbered after every earlier one, also one that the game has taken and the cloud let go, so that
// taking the first does not take the next with it.
TEST_F(SocialServiceTest, APushAfterOneThatWasTakenStillArrives) {
    const std::string tag = Play("ann");
    cloud::Service cloud = Cloud();
    const std::int64_t id = cloud::operators::SendMail(
        cloud.GetStore(), {.to = tag, .title = "Hello", .rewards = "gems,5"}, cloud.NowMilliseconds());
    Wait();
    EXPECT_THAT(Heard(), ElementsAre(HasSubstr("push mail|")));
    PlatformSdk::Instance().claimMail(id);
    Wait();
    Wait();
    EXPECT_THAT(Heard(), ElementsAre("claimed " + std::to_string(id),
                                     HasSubstr(R"(push reward_claimed|{"type":"reward_claimed","claim_id":"mail:)")));
}

// The server goes down under a game that listens in the room, and comes back on the same port and store: the game
// finds it again by itself, opens the room from its last message and hears what was said while it was away.
TEST_F(SocialServiceOnAServerTest, AGameFindsTheServerAgainByItselfAndCatchesUpOnTheRoom) {
    Listener::OnGrpcDisconnected.Subscribe(this, Note("lost"));
    Listener::OnGrpcReady.Subscribe(this, Note("found"));
    const Json ben = Post("sign_in", "", Json::Object());
    device.Start("ann");
    SignIn();
    ListeningRoom room;
    Say(ben, "before");
    ASSERT_TRUE(TestHost::RunUntil([&] { return room.said.size() == 1; }));

    // The channel is lost once the server is, and found again once it is back.
    Texts channel;
    const auto channelSays = [&](const std::string& news) {
        return TestHost::RunUntil([&] {
            for (const std::string& text : Heard()) {
                if (!text.starts_with("chat"))
                    channel.push_back(text);
            }
            return !channel.empty() && channel.back().starts_with(news);
        });
    };
    StopServer();
    ASSERT_TRUE(channelSays("lost"));
    StartServer();
    Say(ben, "while away");
    ASSERT_TRUE(channelSays("found"));
    ASSERT_TRUE(TestHost::RunUntil([&] { return room.said.size() == 2; }));
    Say(ben, "after");
    ASSERT_TRUE(TestHost::RunUntil([&] { return room.said.size() == 3; }));
    EXPECT_THAT(room.said, ElementsAre("before", "while away", "after"));
    EXPECT_THAT(channel, ElementsAre("lost the cloud cannot be reached", "found "));
}

// What a player says while the server is down is not lost: it goes, in order and once, when the server is back.
TEST_F(SocialServiceOnAServerTest, WhatIsSaidWhileTheServerIsDownGoesOnceItIsBack) {
    Listener::OnGrpcDisconnected.Subscribe(this, Note("lost"));
    device.Start("ann");
    SignIn();
    ListeningRoom room;
    SayInTheGame("before");
    ASSERT_TRUE(TestHost::RunUntil([&] { return room.said.size() == 1; }));

    StopServer();
    ASSERT_TRUE(TestHost::RunUntil([&] {
        return std::ranges::any_of(Heard(), [](const std::string& text) { return text.starts_with("lost"); });
    }));
    SayInTheGame("while down");
    TestHost::RunFrames(host::SocialService::FramesBetweenNews * 3);
    SayInTheGame("and again");
    TestHost::RunFrames(host::SocialService::FramesBetweenNews * 3);
    EXPECT_THAT(room.said, ElementsAre("before"));

    StartServer();
    ASSERT_TRUE(TestHost::RunUntil([&] { return room.said.size() >= 3; }));
    SayInTheGame("after");
    ASSERT_TRUE(TestHost::RunUntil([&] { return room.said.size() >= 4; }));
    TestHost::RunFrames(host::SocialService::FramesBetweenNews * 3);
    EXPECT_THAT(room.said, ElementsAre("before", "while down", "and again", "after"));
}

// A cloud server that does every call, and loses the answer of the first message that it takes, as a server stopped
// just after its commit would: the game hears that the cloud could not be reached, as it does when nothing was taken.
// Or, unless it takes the first, it fails that message before the store has it, as a server that is not up does.
class SocialServiceOnAServerThatLosesAnAnswerTest : public PlatformTest {
protected:
    SocialServiceOnAServerThatLosesAnAnswerTest() {
        std::string url = server.Url();
        url.pop_back();
        device.cloudServer = url;
    }
    ~SocialServiceOnAServerThatLosesAnAnswerTest() override { device.Stop(); }

    std::string Answer(const std::string& request) {
        const std::string operation = request.substr(9, request.find(' ', 9) - 9);
        const std::size_t bearer = request.find("Bearer ");
        const std::string token =
            bearer == std::string::npos ? "" : request.substr(bearer + 7, request.find("\r\n", bearer) - bearer - 7);
        const std::string body = request.substr(request.find("\r\n\r\n") + 4);
        const bool first = operation == "chat_send" && !lostOne;
        if (first && !takesTheFirst) {
            lostOne = true;
            return LoopbackServer::Reply(502, "the cloud is not up");
        }
        const cloud::Reply reply = service.Call(operation, token, std::string_view(body));
        if (first && reply.Succeeded()) {
            lostOne = true;
            return LoopbackServer::Reply(502, "the answer was lost");
        }
        return LoopbackServer::Reply(static_cast<int>(reply.status), reply.body.Dump());
    }

    int Sends() const {
        return static_cast<int>(std::ranges::count_if(
            server.Requests(), [](const std::string& request) { return request.starts_with("POST /v1/chat_send "); }));
    }

    TemporaryFolder folder;
    cloud::Service service{cloud::OpenSqliteStore(folder.Path() / "cloud.db")};
    bool lostOne = false; // on the server's thread
    std::atomic<bool> takesTheFirst = true;
    LoopbackServer server{[this](const std::string& request) { return Answer(request); }};
};

TEST_F(SocialServiceOnAServerThatLosesAnAnswerTest, AMessageWhoseAnswerWasLostIsSentAgainAndSaidOnce) {
    device.Start("ann");
    TestHost::SignIn();
    ASSERT_TRUE(TestHost::RunUntil([] { return FirebaseSystem::Instance().IsFirebaseLinked(); }));
    ListeningRoom room;
    // The host takes up the player who signed in at the start of its next frame.
    TestHost::RunFrames(2);
    SayInTheGame("hello");
    ASSERT_TRUE(TestHost::RunUntil([&] { return Sends() >= 2 && !room.said.empty(); }));
    TestHost::RunFrames(host::SocialService::FramesBetweenRetries * 2);
    // The room that the player reads, which the room's history told again on finding the cloud once more.
    EXPECT_THAT(room.Shown(), ElementsAre("hello"));
    EXPECT_EQ(Sends(), 2);
    EXPECT_EQ(service.GetStore().FindInteger("SELECT count(*) FROM chat"), 1);
}

// A line said in the very frame that the game's session comes, before the host has taken up the player who signed in,
// is that player's as every later one is: it waits for the cloud and goes once it is taken.
TEST_F(SocialServiceOnAServerThatLosesAnAnswerTest, ALineSaidAsTheSessionComesIsSentAgainUntilItIsTaken) {
    takesTheFirst = false;
    device.Start("ann");
    std::optional<ListeningRoom> room;
    Listener::OnFirestoreConnected.Subscribe(this, [&room](const std::string&) {
        room.emplace();
        SayInTheGame("hello");
    });
    TestHost::SignIn();
    ASSERT_TRUE(TestHost::RunUntil([&] { return room && !room->said.empty(); }));
    TestHost::RunFrames(host::SocialService::FramesBetweenRetries * 2);
    EXPECT_THAT(room->Shown(), ElementsAre("hello"));
    EXPECT_EQ(Sends(), 2);
    EXPECT_EQ(service.GetStore().FindInteger("SELECT count(*) FROM chat"), 1);
}

// A player who signs out while the game waits for their news, and the next player who signs in on that device: the
// wait is given up, and none of the first player's pushes reach the second.
TEST_F(SocialServiceOnAServerTest, TheNextPlayerOnADeviceHearsNoneOfTheLastOnesPushes) {
    Listener::OnGrpcInAppMessage.Subscribe(this, Note("push"));
    Listener::OnCloudFunctionResult.Subscribe(this, Note("result"));
    const auto join = [this](const std::string& name) {
        const Json player = Post("sign_in", "", Json::Object());
        Post("function", player.GetString("token"),
             Json::Object(
                 {{"name", "social-init"}, {"params", Json::Object({{"name", name}, {"power", 1}, {"star", 1}})}}));
        return player;
    };
    const auto gameJoins = [this](const std::string& name) {
        SignIn();
        PlatformSdk::Instance().CloudFunction("social-init",
                                              Json::Object({{"name", name}, {"power", 1}, {"star", 1}}).Dump());
        EXPECT_TRUE(TestHost::RunUntil([this] {
            return std::ranges::any_of(Heard(), [](const std::string& text) { return text.starts_with("result"); });
        }));
        // The game then waits for news, which the server holds open.
        const auto joined = Clock::now();
        TestHost::RunUntil([&] { return Clock::now() - joined > std::chrono::milliseconds(300); });
        return FirebaseSystem::Instance().FirebaseID();
    };
    const auto ask = [this](const Json& asker, const std::string& uid) {
        Post("function", asker.GetString("token"),
             Json::Object({{"name", "social-invite_friend"}, {"params", Json::Object({{"friend_uid", uid}})}}));
    };
    const Json cat = join("cat");
    const Json dan = join("dan");

    device.Start("shared");
    const std::string ann = gameJoins("ann");
    PlatformSdk::Instance().SignOutFirestore();
    const std::string ben = gameJoins("ben");
    ASSERT_NE(ann, ben);
    Heard();
    ask(cat, ann);
    ask(dan, ben);
    Texts heard;
    ASSERT_TRUE(TestHost::RunUntil([&] { return !(heard = Heard()).empty(); }));
    const auto first = Clock::now();
    TestHost::RunUntil([&] { return Clock::now() - first > std::chrono::milliseconds(300); });
    for (const std::string& more : Heard())
        heard.push_back(more);
    // Only the pushes: a game left up by an earlier test in this process may look for its mail meanwhile, whose
    // answer is heard among the results.
    std::erase_if(heard, [](const std::string& text) { return !text.starts_with("push"); });
    const Json request = Json::Object({{"type", "friend_request"}, {"uid", dan.GetString("account")}});
    EXPECT_THAT(heard, ElementsAre("push social|" + request.Dump()));
}

// A server signs no device in to another's account by the desktop's name for the player alone, which proves nothing off
// its own machine; the game is told that the server refused it, and not that the server could not be reached.
TEST_F(SocialServiceOnAServerTest, ASwitchToTheAccountThatANameIsLinkedToIsRefusedAsSuch) {
    device.Start("ann");
    SignIn();
    bool linked = false;
    FirebaseSystem::Instance().SignIn_WithGooglePlayGames([&](const std::string&) { linked = true; }, {});
    ASSERT_TRUE(TestHost::RunUntil([&] { return linked; }));

    device.Start("tablet");
    SignIn();
    std::string refused;
    FirebaseSystem::Instance().SignIn_WithGooglePlayGames(
        {}, [&](const std::string& code, const std::string&) { refused = code; });
    ASSERT_TRUE(TestHost::RunUntil([&] { return !refused.empty(); }));
    ASSERT_EQ(refused, "ChangeAccountManual");
    refused.clear();
    std::string why;
    FirebaseSystem::Instance().RelinkLastChooseProvider({}, [&](const std::string& code, const std::string& message) {
        refused = code;
        why = message;
    });
    ASSERT_TRUE(TestHost::RunUntil([&] { return !refused.empty(); }));
    EXPECT_EQ(refused, "PERMISSION_DENIED");
    EXPECT_THAT(why, HasSubstr("cannot check that name"));
}

// A new player's game asks the friends for their tag as soon as it is home, which on a server may be before signing in
// has been answered: the call waits for it.
TEST_F(SocialServiceOnAServerTest, ACallMadeWhileSigningInIsSentOnceSignedIn) {
    Listener::OnCloudFunctionResult.Subscribe(this, Note("result"));
    Listener::OnCloudFunctionFailed.Subscribe(this, Note("failed"));
    device.Start("ann");
    TestHost::SignIn();
    PlatformSdk::Instance().CloudFunction("social-init",
                                          Json::Object({{"name", "ann"}, {"power", 1}, {"star", 1}}).Dump());
    const Texts heard = HearSome();
    ASSERT_THAT(heard, SizeIs(1));
    EXPECT_THAT(heard[0], testing::StartsWith(R"(result social-init|{"result":"ok")"));
}

} // namespace
