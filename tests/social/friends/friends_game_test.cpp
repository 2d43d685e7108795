// The friends in the running game: the invite ladder pays as the cloud confirms shares.

#include "economy/currencies.h"
#include "social/friends/friends_cloud_functions.h"
#include "social/friends/friends_system.h"
#include "support/game_test.h"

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

} // namespace
