// The friends in the running game: the invite ladder pays as the cloud confirms shares, and the panel hears of mail.

#include "cloud/service.h"
#include "economy/currencies.h"
#include "platform/firebase/firebase_system.h"
#include "social/friends/friends_cloud_functions.h"
#include "social/friends/friends_system.h"
#include "social/panels/ui_panel_friends.h"
#include "support/game_test.h"
#include "ui/framework/ui_system.h"

namespace {

using FriendsGameTest = GameTest;

// The cloud counts one shared invite a day: a second share that day is confirmed with the same count, and pays
// nothing more.
TEST_F(FriendsGameTest, AnInviteIsPaidOnlyWhenTheConfirmRaisedTheCount) {
    BootToHome();
    FriendsCloudFunctions& cloud = FriendsCloudFunctions::Instance();
    ASSERT_TRUE(RunUntil([&] { return !cloud.MyselfTag().empty(); }));
    const int gems = Currencies::GetCurrencyAmount(CurrencyID::Premium);

    const auto share = [&] {
        bool confirmed = false;
        FriendsSystem::Instance().OnShareFriendSuccessCB();
        cloud.onFriendsSystem_ConfirmInviteCB = [previous = cloud.onFriendsSystem_ConfirmInviteCB, &confirmed] {
            previous();
            confirmed = true;
        };
        EXPECT_TRUE(RunUntil([&] { return confirmed; }));
        RunFor(3);
    };
    share();
    EXPECT_EQ(cloud.ConfirmInviteNum, 1);
    EXPECT_EQ(Currencies::GetCurrencyAmount(CurrencyID::Premium), gems + 10);
    share();
    EXPECT_EQ(cloud.ConfirmInviteNum, 1);
    EXPECT_EQ(Currencies::GetCurrencyAmount(CurrencyID::Premium), gems + 10);
}

// The invitation that the invite button shares says who sent it: the desktop puts it on the clipboard.
TEST_F(FriendsGameTest, TheSharedInvitationCarriesThePlayersTag) {
    BootToHome();
    FriendsCloudFunctions& cloud = FriendsCloudFunctions::Instance();
    ASSERT_TRUE(RunUntil([&] { return !cloud.MyselfTag().empty(); }));

    FriendsSystem::Instance().ShareToFriend();
    RunFor(1);
    const std::string& invitation = device.desktop->clipboard;
    EXPECT_NE(invitation.find(cloud.MyselfTag()), std::string::npos) << invitation;
    EXPECT_GT(invitation.size(), cloud.MyselfTag().size() + 20) << invitation;
    EXPECT_EQ(invitation.find("{tag}"), std::string::npos) << invitation;
}

// A friend request that the game hears of while the friends panel is up marks its mail tab there and then, as the
// panel's opening would have.
TEST_F(FriendsGameTest, ARequestHeardOfWhileThePanelIsUpMarksTheMailTab) {
    BootToHome();
    FriendsCloudFunctions& functions = FriendsCloudFunctions::Instance();
    ASSERT_TRUE(RunUntil([&] { return !functions.MyselfTag().empty(); }));
    UISystem::Instance().OpenUIPanel("UIPanel_Friends");
    const auto pip = [] {
        const auto panel = UISystem::Instance().TryGetUI<UIPanel_Friends>("UIPanel_Friends");
        return panel ? panel->Object()->FindDescendant("Tabs")->FindDescendant("Mail")->FindDescendant("Pip")
                     : Ref<SceneObject>();
    };
    ASSERT_TRUE(RunUntil([&] { return pip() != nullptr; }));
    RunFor(1);
    EXPECT_FALSE(pip()->IsActive());

    cloud::Service cloud(cloud::OpenSqliteStore(device.DataFolder().parent_path() / "cloud" / "cloud.db"));
    const std::string token = cloud.Call("sign_in", {}, engine::Json::Object()).body.GetString("token");
    const auto call = [&](const char* name, engine::Json params) {
        const engine::Json body = engine::Json::Object({{"name", name}, {"params", std::move(params)}});
        ASSERT_TRUE(cloud.Call("function", token, body).Succeeded());
    };
    call("social-init", engine::Json::Object({{"name", "Ben's Glade"}, {"power", 0}, {"star", 0}}));
    call("social-invite_friend",
         engine::Json::Object({{"friend_uid", Qelm::Firebase::FirebaseSystem::Instance().FirebaseID()}}));
    functions.FriendsSystem_SocialInit({}, {});
    EXPECT_TRUE(RunUntil([&] { return pip()->IsActive(); }));
}

// Mail that comes while the player stays in the garden is looked for as often as the game asks after friend
// notifications, on one clock with the friends panel's own look, and never from another level.
TEST_F(FriendsGameTest, TheHomeLooksForMailOnTheFriendsPanelsClockAndALevelNever) {
    BootToHome();
    const auto looks = [this] {
        size_t count = 0;
        for (const engine::HostArguments& call : device.CallsOf("cloudfunction"))
            count += !call.empty() && call.front() == engine::HostValue(std::string("social-init"));
        return count;
    };
    const size_t atHome = looks();
    ASSERT_GE(atHome, 1u);
    RunFor(28);
    EXPECT_EQ(looks(), atHome);
    RunFor(4);
    EXPECT_EQ(looks(), atHome + 1);
    RunFor(25);
    EXPECT_EQ(looks(), atHome + 1);

    // The panel's look and the home's share the clock: with the panel up, only the panel asks.
    UISystem::Instance().OpenUIPanel("UIPanel_Friends");
    ASSERT_TRUE(RunUntil([] { return FriendsSystem::Instance().uiPanel_Friends != nullptr; }));
    const size_t withPanel = looks();
    RunFor(31);
    EXPECT_EQ(looks(), withPanel + 1);
    UISystem::Instance().HideUI("UIPanel_Friends");
    ASSERT_TRUE(RunUntil([] { return FriendsSystem::Instance().uiPanel_Friends == nullptr; }));
    RunFor(31);
    EXPECT_EQ(looks(), withPanel + 2);

    // A garden level away from home does not look.
    EnterLevel("Level_1_1");
    const size_t away = looks();
    RunFor(65);
    EXPECT_EQ(looks(), away);
}

} // namespace
