/*
 * Drives the advert manager through the host's simulated advert card and through platform events
 * raised by hand, and checks what it pays, counts and stores. A request holds a completion that
 * runs when the platform reports a finished watch; a watch under a key is then recorded in the
 * saved preferences as a time, a count for the day and a total. The manager is a singleton that
 * keeps loaded records in memory, so the fixture makes it forget them before each test. The clock
 * is fixed as well, which lets the tests cross midnight or compare exact intervals.
 */
#include "economy/ads/ad_manager.h"
#include "economy/rewards/reward_item.h"
#include "game/game.h"
#include "host/services/advert_service.h"
#include "platform/bridge/platform_sdk_listener.h"
#include "platform/storage/save_utils.h"
#include "support/platform_test.h"

using engine::DateTime, engine::DateTimeOffset, engine::DeviceClock, engine::TimeSpan;
using Qelm::PlatformSdkListener;

namespace {

// Shared by the tests for its fixed start and for playing an advert through by way of its card.
class Adverts : public PlatformTest {
protected:
    // Each test is a new device, as a restored save is.
    Adverts() {
        // Noon leaves room on both sides of the day: tests step back to yesterday or forward by 13
        // hours to reach tomorrow.
        DeviceClock::Set(DateTimeOffset(2026, 3, 4, 12, 0, 0));
        host::AdvertService::seconds = 1;
        // Without this, counts that an earlier test left in the singleton would hide what this
        // test stores.
        Manager().ForgetLoadedRecords();
    }

    static AdManager& Manager() { return AdManager::Instance(); }

    // Plays through the host's card: to the end and collected, or closed at once.
    void Watch(bool toTheEnd) {
        // The asserts here end this helper alone, not the test that called it, so a card that
        // fails to appear shows up as a failure here and again in the checks that follow.
        Tick(2);
        ASSERT_TRUE(RunUntil([] { return engine::World::FindComponents<host::AdvertCard>().size() == 1; }));
        const Ref<host::AdvertCard> card = engine::World::FindComponents<host::AdvertCard>()[0];
        if (toTheEnd) {
            ASSERT_TRUE(RunUntil([&] { return card->IsDone(); }));
            Tick(2);
        }
        // Both ways of watching end with the same tap; what tells them apart is whether the
        // countdown was done before it.
        card->OnCloseTapped();
        Tick(3);
    }
};

TEST_F(Adverts, OnlyAnAdvertWatchedToTheEndRunsItsCompletionAndCountsUnderItsKey) {
    int watched = 0;
    ASSERT_TRUE(Manager().CanShowAD_Normal());
    Manager().PlayAd(ADTag::ChestRoom, [&] { ++watched; }, false, "Room", true);
    Watch(false);
    EXPECT_EQ(watched, 0);
    EXPECT_FALSE(SaveUtils::HasKey("Room"));

    // The same request again, which also shows that an advert closed early does not stand in the
    // way of the next.
    Manager().PlayAd(ADTag::ChestRoom, [&] { ++watched; }, false, "Room", true);
    Watch(true);
    EXPECT_EQ(watched, 1);
    EXPECT_EQ(Manager().TryGetDayWatchTimes("Room"), 1);
    EXPECT_EQ(Manager().TryGetTotalWatchTimes("Room"), 1);
    // One key spreads over several entries: the bare key holds the time of the last watch in
    // ticks, and suffixed ones hold the counts.
    EXPECT_EQ(SaveUtils::GetInt("Room_WatchTimes_Total"), 1);
    DateTime last;
    ASSERT_TRUE(Manager().TryGetLastWatchDateTime("Room", last));
    EXPECT_EQ(SaveUtils::GetString("Room"), std::to_string(last.Ticks()));
    EXPECT_TRUE(engine::World::FindComponents<host::AdvertCard>().empty());
    EXPECT_TRUE(Manager().CanShowAD_Normal()) << "the next advert is ready once the card has gone";
}

TEST_F(Adverts, WhileOneIsShowingNoneIsReadyAndARequestGetsTheRedTipAlone) {
    int watched = 0;
    Manager().PlayAd(ADTag::WakeUpElf, [&] { ++watched; });
    Tick(2);
    EXPECT_FALSE(Manager().CanShowAD_Normal());
    // Refused while the first advert is up, and kept as the fail event. Its completion would add
    // 10, so the final 1 proves that the first request's completion ran alone: 11 would mean both,
    // 10 the second instead of the first.
    Manager().PlayAd(ADTag::ADShop, {}, {}, [&] { watched += 10; }, false, "", false);
    ASSERT_TRUE(Manager().FailEvent());
    EXPECT_EQ(Manager().FailEvent()->tag, ADTag::ADShop);
    Watch(true);
    EXPECT_EQ(watched, 1);
}

// The host reports the reward as the countdown ends; what waits for the advert's close runs only once it is closed, and
// at once when no advert is up.
TEST_F(Adverts, WhatWaitsForTheCloseRunsOnceTheCardHasGone) {
    Texts heard;
    // Checked without a tick in between, so the callback has to run inside the call itself.
    Manager().AfterAdvertClosed([&] { heard.push_back("none up"); });
    EXPECT_THAT(heard, testing::ElementsAre("none up"));

    Manager().PlayAd(ADTag::FlyAD_Garden, [&] {
        heard.push_back("watched");
        // Registered from within the completion, while the card is still on the screen, so it has
        // to be held back.
        Manager().AfterAdvertClosed([&] { heard.push_back("closed"); });
    });
    Tick(2);
    ASSERT_TRUE(RunUntil([] { return engine::World::FindComponents<host::AdvertCard>().size() == 1; }));
    const Ref<host::AdvertCard> card = engine::World::FindComponents<host::AdvertCard>()[0];
    // Not done through Watch, which would close the card at once: the check has to fall between
    // the end of the countdown and the close, with a few frames for a callback run too early to
    // show.
    ASSERT_TRUE(RunUntil([&] { return card->IsDone(); }));
    Tick(5);
    EXPECT_THAT(heard, testing::ElementsAre("none up", "watched"));
    card->OnCloseTapped();
    Tick(3);
    EXPECT_THAT(heard, testing::ElementsAre("none up", "watched", "closed"));
}

TEST_F(Adverts, ALateFinishReachesOnlyTheNewestRequest) {
    Texts heard;
    Manager().PlayAd(ADTag::Energy, [&] { heard.push_back("first"); });
    Watch(false);
    Manager().PlayAd(ADTag::Energy, [&] { heard.push_back("second"); });
    // Both requests carry the same tag, so the event alone cannot tell them apart. The finish
    // reaches the second completion only, and the failure that arrives after it changes nothing.
    PlatformSdkListener::OnAdEvent.Raise(Qelm::PlatformSdk::AdEventType::RewardAdShowFinished, 1, "Energy", 2);
    PlatformSdkListener::OnAdEvent.Raise(Qelm::PlatformSdk::AdEventType::RewardAdShowFailed, 1, "Energy", 2);
    EXPECT_THAT(heard, testing::ElementsAre("second"));
}

// A restored save replaces the stored records, which the reload then reads anew, where the counts read before the
// restore stood and the next watch was counted on top of them.
TEST_F(Adverts, ARestoredSaveIsReadAnew) {
    Manager().SaveAD_DateTimeAndWatchTimes("Key");
    AdManager::SetLastDateTimeEnterHomeShowGiftPack(DateTime(2026, 3, 2));
    // Written past the manager, as a restore would do it. The time stored under the bare key is
    // still today's, so the day count of 2 is valid when read.
    SaveUtils::SetInt("Key_WatchTimes", 2);
    SaveUtils::SetInt("Key_WatchTimes_Total", 9);
    SaveUtils::SetString("AD_lastDateTimeEnterHomeShowGiftPack", std::to_string(DateTime(2026, 3, 3).Ticks()));
    Manager().ForgetLoadedRecords();
    EXPECT_EQ(Manager().TryGetDayWatchTimes("Key"), 2);
    EXPECT_EQ(AdManager::LastDateTimeEnterHomeShowGiftPack(), DateTime(2026, 3, 3));
    Manager().SaveAD_DateTimeAndWatchTimes("Key");
    // The restored 9 plus one; counting on from the total held before the restore would have given
    // 2.
    EXPECT_EQ(SaveUtils::GetInt("Key_WatchTimes_Total"), 10);
}

TEST_F(Adverts, ADayCountFromAnotherDayReadsAsNothing) {
    Manager().SaveAD_DateTimeAndWatchTimes("Key");
    Manager().SaveAD_DateTimeAndWatchTimes("Key");
    EXPECT_EQ(Manager().TryGetDayWatchTimes("Key"), 2);
    // Two watches are under a limit of 3 but reach a limit of 2, and with no time passed since the
    // last one, any wait of five minutes is still to come.
    EXPECT_TRUE(Manager().JustifyCanWatchADNow("Key", TimeSpan::FromMinutes(0), 3));
    EXPECT_FALSE(Manager().JustifyCanWatchADNow("Key", TimeSpan::FromMinutes(0), 2));
    EXPECT_FALSE(Manager().JustifyCanWatchADNow("Key", TimeSpan::FromMinutes(5)));
    // From noon to one in the morning of the next day.
    DeviceClock::Advance(TimeSpan::FromHours(13));
    Tick();
    EXPECT_EQ(Manager().TryGetDayWatchTimes("Key"), 0);
    EXPECT_EQ(SaveUtils::GetInt("Key_WatchTimes"), 2) << "the stored count is left as it was";
    Manager().SaveAD_DateTimeAndWatchTimes("Key");
    // The day's count starts over at 1 while the total goes on from 2 to 3.
    EXPECT_EQ(SaveUtils::GetInt("Key_WatchTimes"), 1);
    EXPECT_EQ(Manager().TryGetTotalWatchTimes("Key"), 3);

    // An empty key means the watch is not to be counted, so no entry made of a bare suffix may
    // appear.
    Manager().SaveAD_DateTime("");
    Manager().SaveAD_DateTimeAndWatchTimes("");
    EXPECT_FALSE(SaveUtils::HasKey("_WatchTimes"));
}

// What an earlier run stored: a count of yesterday's adverts, which today's first one starts afresh.
TEST_F(Adverts, TheFirstAdvertOfADayCountsOneWhateverYesterdayStored) {
    // Exactly a day before the fixture's noon. The values go straight into storage and the manager
    // has nothing loaded, so it must compare the stored date itself: adding to the stored 3 would
    // give 4.
    SaveUtils::SetString("Key", std::to_string((DateTime(2026, 3, 3, 12, 0, 0)).Ticks()));
    SaveUtils::SetInt("Key_WatchTimes", 3);
    Manager().SaveAD_DateTimeAndWatchTimes("Key");
    EXPECT_EQ(Manager().TryGetDayWatchTimes("Key"), 1);
    EXPECT_EQ(SaveUtils::GetInt("Key_WatchTimes"), 1);
}

TEST_F(Adverts, ARepeatedFinishPaysOnce) {
    int watched = 0;
    Manager().PlayAd(ADTag::Energy, [&] { ++watched; }, false, "Twice", true);
    // Raised before any frame has run, so the completion and the count are checked against the
    // events alone, before the card's own close.
    for (int i = 0; i < 2; ++i)
        PlatformSdkListener::OnAdEvent.Raise(Qelm::PlatformSdk::AdEventType::RewardAdShowFinished, 1, "Energy", 2);
    EXPECT_EQ(watched, 1);
    EXPECT_EQ(Manager().TryGetTotalWatchTimes("Twice"), 1);
    // Closed as a player closes it, where in a shared test process the advert stayed up for the tests that follow, and
    // what waited for its close waited for ever.
    Watch(false);
    EXPECT_EQ(watched, 1);
    EXPECT_FALSE(Manager().AdvertUp());
}

TEST_F(Adverts, ALastWatchInTheFutureBlocksOnlyAPositiveInterval) {
    const DateTime now(2026, 3, 4, 12, 0, 0);
    // The last watch lies at 13:00, an hour ahead of the time asked about. A zero interval lets it
    // pass, while one minute is refused, and the two calls together log a single error.
    Manager().SaveAD_DateTime_ByServerTime("Free", now + TimeSpan::FromHours(1));
    EXPECT_TRUE(Manager().JustifyCanWatchADNow_ByServerTime("Free", TimeSpan::Zero(), now));
    EXPECT_FALSE(Manager().JustifyCanWatchADNow_ByServerTime("Free", TimeSpan::FromMinutes(1), now));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("lastWatchDateTime is bigger than serverTime")));
    // At 14:00 exactly 60 minutes have gone by, so an interval that is just reached is enough.
    EXPECT_TRUE(
        Manager().JustifyCanWatchADNow_ByServerTime("Free", TimeSpan::FromMinutes(60), now + TimeSpan::FromHours(2)));
    // A key with no recorded watch is allowed whatever the interval.
    EXPECT_TRUE(Manager().JustifyCanWatchADNow_ByServerTime("Never", TimeSpan::FromDays(1), now));
}

TEST_F(Adverts, AFailedRequestIsOfferedWhereItsTagAllowsAndClearedOnceItCannotBe) {
    // With this fault the request fails within the call, so the fail event can be read without a
    // tick.
    device.SetFault("hasRewardAd", host::Fault::Fail);
    Manager().PlayAd(ADTag::ChestRoom, "Coins,30;Dreamflower_2,1", "7", [] {}, false, "", false);
    ASSERT_TRUE(Manager().FailEvent());
    EXPECT_EQ(Manager().FailEvent()->para, "7");
    EXPECT_TRUE(AdManager::IsAvailable(Manager().FailEvent()));
    // Rewards are split at semicolons, each into a name and a count at the comma. The size is
    // asserted first because the next line indexes the second.
    ASSERT_EQ(AdManager::GetPlayAdReward(*Manager().FailEvent()).size(), 2);
    EXPECT_EQ(AdManager::GetPlayAdReward(*Manager().FailEvent())[1]->prefabName, "Dreamflower_2");

    // Offered only in the home camp, where a game that an earlier test in this process left up may be.
    Manager().AddFailEvent({ADTag::FlyAD_Garden, "Coins,30", ""});
    EXPECT_EQ(AdManager::IsAvailable(Manager().FailEvent()), Game::InHomeCampArea());
    // Adding an event replaces the one before; this one, with the Chest tag and no reward, is not
    // available.
    Manager().AddFailEvent({ADTag::Chest, "", ""});
    EXPECT_FALSE(AdManager::IsAvailable(Manager().FailEvent()));
    device.SetFault("hasRewardAd", host::Fault::None);
    // The message with "1" leaves the fail event in place, and the one with "2" clears it.
    PlatformSdkListener::Receive("onAdLoaded", "1");
    EXPECT_TRUE(Manager().FailEvent());
    PlatformSdkListener::Receive("onAdLoaded", "2");
    EXPECT_FALSE(Manager().FailEvent());
}

TEST_F(Adverts, TheGiftPackDateIsReadOnceAndWrittenAsTicks) {
    // Stored before the first read, since the date is loaded from storage once and then kept in
    // memory; the setter afterwards updates both.
    SaveUtils::SetString("AD_lastDateTimeEnterHomeShowGiftPack", std::to_string(DateTime(2026, 3, 1).Ticks()));
    EXPECT_EQ(AdManager::LastDateTimeEnterHomeShowGiftPack(), DateTime(2026, 3, 1));
    AdManager::SetLastDateTimeEnterHomeShowGiftPack(DateTime(2026, 3, 4));
    EXPECT_EQ(SaveUtils::GetString("AD_lastDateTimeEnterHomeShowGiftPack"),
              std::to_string(DateTime(2026, 3, 4).Ticks()));
}

} // namespace
