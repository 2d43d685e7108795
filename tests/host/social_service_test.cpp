#include "cloud/operator.h"
#include "cloud/service.h"
#include "host/services/social_service.h"
#include "platform/bridge/platform_sdk.h"
#include "platform/bridge/platform_sdk_listener.h"
#include "platform/firebase/firebase_system.h"
#include "support/platform_test.h"

using engine::Json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;
using Listener = PlatformSdkListener;

namespace {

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
    PlatformSdk::Instance().SendChat(
        "bramble_quests", "global",
        Json::Object(
            {{"uid", FirebaseSystem::Instance().FirebaseID()}, {"name", "ann"}, {"type", "text"}, {"content", "hello"}})
            .Dump(2));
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
                                     R"(push reward_claimed|{"type":"reward_claimed","rewards":"gems,5"})"));
}

} // namespace
