// The friend service's local user and its counters, the player's video counters, and others' picture keys.

#include "engine/system/preferences.h"
#include "game/qz_player.h"
#include "platform/storage/save_utils.h"
#include "services/cloud/cloud_backup.h"
#include "services/module/qz_services.h"
#include "services/save/qz_save_load.h"
#include "social/friends/friends_data.h"
#include "social/friends/qz_nakama_friend_service.h"
#include "support/platform_test.h"

using engine::DateTime;
using engine::TimeSpan;
using testing::MatchesRegex;

namespace {

using FriendServiceTest = PlatformTest;

// Negative hours give a moment in the past. The division is between whole numbers, so a part of a
// second is dropped.
std::int64_t UnixSecondsFromNow(double hours) {
    return (DateTime::UtcNow() + TimeSpan::FromHours(hours) - DateTime::UnixEpoch()).Ticks() / TimeSpan::TicksPerSecond;
}

TEST_F(FriendServiceTest, AFirstStartMakesAUserAndLaterStartsReadItBack) {
    // The first service finds nothing stored and makes the user with these defaults; a second one
    // must read the same id back instead of making another.
    QzNakamaFriendService service;
    const auto me = service.GetMyUserModel();
    EXPECT_EQ(me->Tag, "perfect");
    EXPECT_EQ(me->QuillmarkId, "frame1");
    EXPECT_EQ(me->BestLevelId, "Level_1_1");
    EXPECT_EQ(std::tie(me->DragonPower, me->DragonsDiscovered, me->Score, me->StarCount),
              std::make_tuple(100, 100, 100, 10));
    EXPECT_FALSE(me->Id.empty());

    bool saved = false;
    // The callback has run by the time the call returns: no frame passes before `saved` is
    // checked.
    service.SetProfileInfo("Fernhold", "Profile_picture_3", "frame2", [&] { saved = true; }, {});
    EXPECT_TRUE(saved);
    QzNakamaFriendService again;
    EXPECT_EQ(again.GetMyUserModel()->Id, me->Id);
    EXPECT_EQ(again.GetMyUserModel()->CampName(), "Fernhold");
    EXPECT_EQ(again.GetMyUserModel()->QuillmarkId, "frame2");

    // Once logged out, a change is answered through the failure callback alone; the success
    // callback would fail the test.
    again.Logout();
    bool refused = false;
    again.SetProfileInfo("X", "Y", "Z", [] { FAIL(); }, [&] { refused = true; });
    EXPECT_TRUE(refused);
}

// A backup restored on another device brings the profile record, and the device keeps the cache of its own new user:
// the camp goes on as the player made it, in the game that restored it and when it starts again, with the device's id.
TEST_F(FriendServiceTest, ARestoredProfileIsTakenOverTheDefaultsOfTheDevice) {
    QzNakamaFriendService ann;
    ann.SetProfileInfo("Ann's Meadow", "Profile_picture_3", "frame2", {}, {});
    const std::string record = SaveUtils::GetString(QzSaveLoad::UserModalPlayer);
    ASSERT_FALSE(record.empty());
    // Wipes both the save store and the preferences, so that nothing of Ann's is left but the
    // record held in this test's variable.
    const auto newDevice = [] {
        SaveUtils::DeleteAll();
        engine::Preferences::DeleteAll();
    };

    newDevice();
    QzNakamaFriendService device;
    const std::string deviceId = device.GetMyUserModel()->Id;
    const std::string deviceCamp = device.GetMyUserModel()->CampName();
    ASSERT_NE(deviceCamp, "Ann's Meadow");
    // The store holds no record to restore at this point, so the call must leave the device's own
    // camp alone.
    device.TakeRestoredProfile();
    EXPECT_EQ(device.GetMyUserModel()->CampName(), deviceCamp) << "without a restored record nothing changes";

    // Only the store is replaced, as by a restore, and the preferences stay. The picture and frame
    // then come from the record but the id from the device.
    SaveUtils::DeleteAll();
    SaveUtils::SetString(QzSaveLoad::UserModalPlayer, record);
    device.TakeRestoredProfile();
    const auto me = device.GetMyUserModel();
    EXPECT_EQ(std::tie(me->Id, me->ProfilePicUrl, me->QuillmarkId),
              std::make_tuple(deviceId, std::string("Profile_picture_3"), std::string("frame2")));
    // A service made afresh gives Ann's camp as well, so the change lasts beyond the object that
    // took it.
    EXPECT_EQ(QzNakamaFriendService().GetMyUserModel()->CampName(), "Ann's Meadow");

    // Here the record is in place before any service has made a user, so the constructor itself
    // has to take it, with no call to TakeRestoredProfile.
    newDevice();
    SaveUtils::SetString(QzSaveLoad::UserModalPlayer, record);
    const auto restarted = QzNakamaFriendService().GetMyUserModel();
    EXPECT_EQ(std::tie(restarted->ProfilePicUrl, restarted->QuillmarkId),
              std::make_tuple(std::string("Profile_picture_3"), std::string("frame2")));
    EXPECT_EQ(restarted->CampName(), "Ann's Meadow");
}

// A kill between the frame that writes the restored store and the reload's step that takes its profile leaves the
// device's cache as it was: the next start takes the restored profile all the same, and once a load has run to its end
// the cache holds it and goes on as the player changes it.
TEST_F(FriendServiceTest, AStartAfterARestoreCutShortTakesTheRestoredProfile) {
    QzNakamaFriendService ann;
    ann.SetProfileInfo("Ann's Meadow", "Profile_picture_3", "frame2", {}, {});
    SaveUtils::SetString("_playerData", R"({"10":42})"); // a backup holds a player
    // The text is built while Ann's data is still stored; the backup object then carries it over
    // the wipe below.
    const CloudBackup backup(CloudBackup::BuildText());
    SaveUtils::DeleteAll();
    engine::Preferences::DeleteAll();
    QzNakamaFriendService device;
    const std::string deviceId = device.GetMyUserModel()->Id;
    EXPECT_FALSE(CloudBackup::IsRestoreUnsettled());

    backup.ReplaceStore([](bool) {}); // and the game is killed before it reloads
    EXPECT_TRUE(CloudBackup::IsRestoreUnsettled());
    const std::string restoredRecord = SaveUtils::GetString(QzSaveLoad::UserModalPlayer);
    // A start while the restore is unsettled lets the restored record win over the device's cache,
    // except for the id.
    QzNakamaFriendService restarted;
    const auto me = restarted.GetMyUserModel();
    EXPECT_EQ(std::tie(me->Id, me->ProfilePicUrl, me->QuillmarkId),
              std::make_tuple(deviceId, std::string("Profile_picture_3"), std::string("frame2")));
    EXPECT_EQ(me->CampName(), "Ann's Meadow");

    // From here on the cache wins over the record. Without this step the older record put back
    // below would bring "Ann's Meadow" again.
    CloudBackup::SettleRestore();
    EXPECT_FALSE(CloudBackup::IsRestoreUnsettled());
    restarted.SetProfileInfo("Ann's Orchard", "Profile_picture_3", "frame2", {}, {});
    SaveUtils::SetString(QzSaveLoad::UserModalPlayer, restoredRecord); // a kill before the record was stored
    EXPECT_EQ(QzNakamaFriendService().GetMyUserModel()->CampName(), "Ann's Orchard");
}

TEST_F(FriendServiceTest, GiftsLeftFollowTheRecipientsAndTheirPeriod) {
    QzNakamaFriendService service;
    // This is the service's own model and not a copy, so what the test sets on it shows in the
    // service's answers.
    const auto me = service.GetMyUserModel();
    const auto recipient = MakeShared<QzUserModel>();
    recipient->Id = "r0";
    struct Case {
        int recipients;
        double resetInHours;
        int left;
        bool cooling, sent;
    };
    // Three recipients whose period ended an hour ago count for nothing: five gifts are left and
    // "r0" may get one again. Five recipients with an hour to go use up all five. With no
    // recipients, a period still running is no cooldown by itself.
    for (const Case& each : {Case{3, -1, 5, false, false}, Case{5, 1, 0, true, true}, Case{0, 1, 5, false, false}}) {
        me->GiftRecipients.clear();
        for (int i = 0; i < each.recipients; ++i)
            me->GiftRecipients.push_back("r" + std::to_string(i));
        me->GiftResetTimestamp = UnixSecondsFromNow(each.resetInHours);
        EXPECT_EQ(service.GetNumberOfGiftsLeftToSend(), each.left) << each.recipients;
        EXPECT_EQ(service.IsGiftingInCooldown(), each.cooling) << each.recipients;
        EXPECT_EQ(service.HasUserBeenSentGift(recipient), each.sent) << each.recipients;
    }
    me->InvitesSent = 3;
    EXPECT_FALSE(service.CanClaimSocialDragon());
    // Four invites are enough and three are not, so the limit itself counts as reached.
    me->InvitesSent = 4;
    EXPECT_TRUE(service.CanClaimSocialDragon());
}

TEST_F(FriendServiceTest, TheServiceIsRegisteredAndTheSuggestionCacheExpires) {
    QzServices::Init();
    ASSERT_TRUE(RunUntil([] { return QzServices::isReady; }));
    ASSERT_TRUE(QzServices::GetFriendService());
    EXPECT_TRUE(QzServices::GetFriendService()->IsSocialModuleEnabled());

    QzNakamaFriendService service;
    // With no time stored, the cache counts as expired.
    EXPECT_TRUE(service.IsSuggestionsCacheExpired());
    // The stored value is the moment of expiry in ticks, not the moment of writing, so two hours
    // ahead means still valid.
    engine::Preferences::SetString("__friends_cache_timestamp",
                                   std::to_string((DateTime::UtcNow() + TimeSpan::FromHours(2)).Ticks()));
    EXPECT_FALSE(service.IsSuggestionsCacheExpired());
    service.ClearSuggestionCache();
    EXPECT_TRUE(service.IsSuggestionsCacheExpired());
}

TEST_F(FriendServiceTest, VideosCountWithinTheirCooldownWindow) {
    QzPlayer player;
    player.IncrementRvDragonSleepCount();
    // Moves the device's clock instead of waiting. Ten minutes keep both videos in one window; the
    // 25 hours further on end it, so the reset clears the count and the next video is the first
    // again.
    engine::DeviceClock::Advance(TimeSpan::FromMinutes(10));
    player.IncrementRvDragonSleepCount();
    EXPECT_EQ(player.rvDragonSleepWatchCount, 2);
    engine::DeviceClock::Advance(TimeSpan::FromHours(25));
    player.ResetRvDragonSleepCount();
    EXPECT_EQ(player.rvDragonSleepWatchCount, 0);
    player.IncrementRvDragonSleepCount();
    EXPECT_EQ(player.rvDragonSleepWatchCount, 1);

    player.IncrementRvChaliceCount();
    player.IncrementRvChaliceCount();
    // The second video already finds the window over and starts the count again, which gives 1 and
    // not 2.
    EXPECT_EQ(player.rvChaliceWatchCount, 1); // no cooldown at all
    EXPECT_TRUE(QzPlayer::IsTimerExpired(-5, 1440));
}

TEST(ProfilePictures, AnotherPlayersKeyIsUsedOnlyWhenTheGameHasThatPicture) {
    struct Case {
        FriendsText key;
        const char* picture;
        const char* frame;
    };
    // Each key is tried both as a picture and as a frame, and falls back to the first of each. The
    // whole key must match: 12 is known but 13 is not, "02" is not 2, and a known name inside a
    // path or address does not count. "profile_frame3" is taken as "frame3", while "frame7" is
    // past the end.
    for (const Case& each :
         {Case{"Profile_picture_12", "Profile_picture_12", "frame1"},
          Case{"Profile_picture_13", "Profile_picture_1", "frame1"},
          Case{"Profile_picture_02", "Profile_picture_1", "frame1"},
          Case{"../../etc/passwd", "Profile_picture_1", "frame1"},
          Case{"http://x/Profile_picture_2", "Profile_picture_1", "frame1"},
          Case{"frame6", "Profile_picture_1", "frame6"}, Case{"profile_frame3", "Profile_picture_1", "frame3"},
          Case{"frame7", "Profile_picture_1", "frame1"}, Case{std::nullopt, "Profile_picture_1", "frame1"}}) {
        EXPECT_EQ(KnownProfilePicture(each.key), each.picture) << each.key.value_or("none");
        EXPECT_EQ(KnownProfileFrame(each.key), each.frame) << each.key.value_or("none");
    }
}

} // namespace
