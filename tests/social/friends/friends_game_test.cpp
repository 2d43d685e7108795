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

} // namespace
