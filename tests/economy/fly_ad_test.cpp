/*
 * Checks when the flying advert bubble may show and how watched adverts are counted, for the home
 * garden and for each away level. The fixture makes every condition pass, and each test then
 * spoils one at a time. Counts and dates live both in the system's fields and in Preferences, so
 * the tests check the stored text as well.
 */
#include "economy/ads/fly_ad_system.h"
#include "engine/system/preferences.h"
#include "game/levels/level_data_manager.h"
#include "host/services/advert_service.h"
#include "services/module/time_system.h"
#include "support/game_test.h"

using engine::DateTime, engine::DateTimeOffset, engine::DeviceClock, engine::Preferences, engine::TimeSpan;

namespace {

class FlyingAdverts : public GameTest {
protected:
    FlyingAdverts() {
        DeviceClock::Set(DateTimeOffset(2026, 3, 4, 12, 0, 0));
        BootToHome();
        Adverts().RefreshGardenData();
        // A last bubble at the earliest possible date puts the gap between bubbles out of the way,
        // and eleven stars are the fewest that pass.
        Adverts().lastFlyDateTime = engine::DateTimeOffset::MinValue();
        LevelDataManager::TotalLevelStarsEarned = 11;
    }

    static FlyADSystem& Adverts() { return FlyADSystem::Instance(); }
};

TEST_F(FlyingAdverts, ABubbleNeedsElevenStarsAGapOfMoreThanEightySecondsAndAnAdvert) {
    LevelDataManager::TotalLevelStarsEarned = 10;
    EXPECT_FALSE(Adverts().CanShowFlyADNow());
    LevelDataManager::TotalLevelStarsEarned = 11;
    EXPECT_TRUE(Adverts().CanShowFlyADNow());

    // The server's clock keeps its own time, so the last bubble is set back instead.
    Adverts().lastFlyDateTime = TimeSystem::ServerUtcNow() - TimeSpan::FromSeconds(80);
    EXPECT_FALSE(Adverts().CanShowFlyADNow()) << "80 s exactly is too early";
    Adverts().lastFlyDateTime = TimeSystem::ServerUtcNow() - TimeSpan::FromSeconds(81);
    EXPECT_TRUE(Adverts().CanShowFlyADNow());

    // The switch is static and outlives the test, so it is turned on again below.
    host::AdvertService::filled = false;
    EXPECT_FALSE(Adverts().CanShowFlyADNow());
    host::AdvertService::filled = true;
}

TEST_F(FlyingAdverts, TheDailyLimitHoldsForOneServerDayAndTheNextDayCountsAfresh) {
    // The loop relies on a watch adding to the count without starting the gap between bubbles, so
    // CanShowFlyADNow keeps answering yes until the count reaches the limit.
    const int limit = Adverts().CurrentAreaData()->limitCountOneDay;
    ASSERT_GT(limit, 1);
    for (int watch = 0; watch < limit; ++watch) {
        EXPECT_TRUE(Adverts().CanShowFlyADNow()) << watch;
        Adverts().OnWatchGardenADCB();
    }
    EXPECT_FALSE(Adverts().CanShowFlyADNow());
    EXPECT_EQ(Preferences::GetInt("FlyADData_TodayWatchCountInGarden"), limit);

    // Moves the day of the count back instead of the clock. The next watch then stores 1, not
    // limit + 1.
    Adverts().LastRefreshDateTimeInGarden = Adverts().LastRefreshDateTimeInGarden - TimeSpan::FromDays(1);
    EXPECT_TRUE(Adverts().CanShowFlyADNow()) << "a count from yesterday holds nothing back";
    Adverts().OnWatchGardenADCB();
    EXPECT_EQ(Preferences::GetInt("FlyADData_TodayWatchCountInGarden"), 1);
    EXPECT_EQ(Preferences::GetString("FlyADData_LastRefreshDateTimeInGarden"),
              std::to_string(TimeSystem::ServerUtcNow().Ticks()));
}

TEST_F(FlyingAdverts, EachAwayLevelKeepsARecordOfItsOwn) {
    Adverts().SaveFlyADData_NormalLevel(4, 2, DateTime(2026, 3, 4, 11, 0, 0));
    Adverts().LoadFlyADData_NormalLevel(4);
    EXPECT_EQ(Adverts().CurrentDataLevelIndex, 4);
    EXPECT_EQ(Adverts().TodayWatchCount_InCurrentNormalLevel, 2);
    EXPECT_EQ(Adverts().LastRefreshDateTime_InCurrentNormalLevel, DateTime(2026, 3, 4, 11, 0, 0));

    // Level 5 has no record, so loading it must clear the 2 that level 4 left in the shared
    // fields.
    Adverts().LoadFlyADData_NormalLevel(5);
    EXPECT_EQ(Adverts().TodayWatchCount_InCurrentNormalLevel, 0);
    // A record whose parts cannot be read loads as no watches and the earliest date, and does not
    // fail.
    Preferences::SetString("FlyADData_WatchDataInNormalLevel6", "x|y");
    Adverts().LoadFlyADData_NormalLevel(6);
    EXPECT_EQ(Adverts().TodayWatchCount_InCurrentNormalLevel, 0);
    EXPECT_EQ(Adverts().LastRefreshDateTime_InCurrentNormalLevel, DateTime::MinValue());
}

} // namespace
