/*
 * Checks the event shop: reading its configs and saved records, telling a new run from a moved
 * one, and the rules for coins, slots, points, tasks, the pass and the packs. The fixture loads a
 * run by hand into its own shop object and moves the device clock, so no download or schedule is
 * needed. Progress lives in saved records, which a second shop object or another Load reads back;
 * tests use this to imitate a restart. Some state is static and shared by the process, so the
 * fixture puts the home and the camp's power back.
 */
#include "data/definitions/match_object_definition.h"
#include "economy/billing/delivery_rows.h"
#include "economy/billing/premium_currency_pack_definition.h"
#include "engine/values/json.h"
#include "events/activity/activity_base.h"
#include "events/event_shop/activity_system_event_shop.h"
#include "events/event_shop/event_shop_panel_data.h"
#include "events/jigsaw/activity_system_jigsaw.h"
#include "game/levels/level.h"
#include "game/levels/level_data.h"
#include "game/levels/level_data_manager.h"
#include "garden/objects/drawn_object.h"
#include "platform/storage/save_utils.h"
#include "platform/time/timer_system.h"
#include "services/analytics/econ_types.h"
#include "services/save/home_records.h"
#include "support/platform_test.h"
#include "ui/framework/ui_global.h"

#include <gmock/gmock.h>

using engine::DateTimeOffset;
using engine::DeviceClock;
using engine::Json;
using Qelm::Activity::ActivityText::ReadDate;
using testing::ElementsAre;

namespace {

DateTimeOffset At(std::string_view text) {
    return DateTimeOffset::Parse(text);
}

// The uneven entries feed the configuration test: a position given twice, a slot without a limit,
// and thresholds out of order with one below zero. A limit of 0 means that the slot never sells
// out.
constexpr auto kEvent = R"({"id": "es", "title": "T", "desc_1": "D1", "desc_2": "D2",
    "config_goals": "g", "config_goals_rewards": "gr", "config_progress": "p",
    "UIPanel_EventShop": "UIPanel_EventShop", "UIPanel_EventShopTask": "UIPanel_EventShopTask",
    "UI_EventShopTask_Task": "row", "UIPanel_ThreeAddOnePack": "three",
    "shop": [{"position": 1, "name": "gems", "num": 5, "cost": 30, "limit": 2},
             {"position": 2, "name": "coins", "num": 9, "cost": 10, "limit": 0},
             {"position": 1, "name": "second", "num": 1, "cost": 1, "limit": 1},
             {"position": 3, "name": "no limit given", "num": 1, "cost": 1}],
    "rewards": {"300": [{"name": "gems", "num": 3}], "100": [{"name": "gems", "num": 1}],
                "200": [{"name": "gems", "num": 2}], "-5": [{"name": "gems", "num": 9}]},
    "extra_pack": {"ui": "UIPanel_Pack", "title": "PT", "desc": "PD"}})";

// The rewards are points, 35 in total. With merge claimed the player has 10, which reaches the
// first step of the goal rewards but not the one at 30.
constexpr auto kGoals = R"([
    {"Goal ID": "merge", "Objective Type": "Match", "Count": 5, "Reward1": 10, "UnlockDay": 1},
    {"Goal ID": "late", "Objective Type": "Match", "Count": 5, "Reward1": 20, "UnlockDay": 3},
    {"Goal ID": "streak", "Objective Type": "PuzzlePlus", "Count": 9, "Reward1": 5, "UnlockDay": 1}])";
constexpr auto kGoalRewards = R"({"title": "t", "rewards": {"10": {"item": "gems", "num": 1},
    "30": {"item": "gems", "num": 2}}})";
// The pass counts matches: 10 of them reach a step worth 5 event coins, and 20 a step worth 7.
constexpr auto kProgress = R"({"title": "p", "mission": "Match",
    "task": {"a": {"num": 10, "EventCoin": 5}, "b": {"num": 20, "EventCoin": 7}}})";

// A shop with a run loaded by hand, against a clock the test moves. The camp's power that opens the event to the
// player, the schedule and the downloads belong to the running game.
class EventShop : public PlatformTest {
protected:
    // The home and the power are static and outlive the fixture, so both are noted here, before a
    // test body can change them.
    EventShop() : m_home(LevelDataManager::LevelData_[Level::LevelHomeID]), m_power(DrawnObject::TotalDragonPower) {
        SetNow("2026-03-10T12:00:00Z");
    }
    // A game that an earlier test in this process left up has its own home and power back for the tests that follow.
    ~EventShop() override {
        if (m_home)
            LevelDataManager::LevelData_.Set(Level::LevelHomeID, m_home);
        DrawnObject::TotalDragonPower = m_power;
    }

    static void SetNow(std::string_view text) { DeviceClock::Set(At(text)); }

    // The camp's power, as the home's saved statistics hold it, and as the home counts it where a game that an earlier
    // test in this process left up is at home.
    static void SetCampPower(int power) {
        DrawnObject::TotalDragonPower = power;
        // A fresh LevelData with nothing but statistics replaces the home, so a test that needs
        // other home data must set it after this call.
        const auto home = MakeShared<LevelData>();
        home->HomeStats = MakeShared<SaveData_HomeStats>();
        home->HomeStats->m_dragonPower = power;
        LevelDataManager::LevelData_.Set(Level::LevelHomeID, home);
    }

    // A seven-day run; March 2026 opens its first full week on Monday the 2nd, so the 9th starts week 2.
    void Load(std::string_view start = "2026-03-09T00:00:00Z", std::string event = kEvent) {
        // Stands in for a start of the game and may be called again in one test. Records are read
        // back from storage, so progress that was not saved is lost, and what remains shows what
        // the shop wrote.
        auto run = MakeShared<OpenEventDate>();
        run->eventID = "es";
        run->time_Start = At(start);
        run->time_End = run->time_Start.AddDays(7);
        run->time_ShowResult = run->time_End.AddDays(1);
        shop.openEvent.CurrentOpenEvent = run;
        shop.Config_EventShop = ActivityConfig_EventShop(event);
        shop.Config_EventShopTask = ActivityConfig_EventShopTask(kGoals, kGoalRewards);
        shop.Config_EventShopProgress = ActivityConfig_EventShopProgress(kProgress);
        shop.Data_EventShop.LoadFromLocal();
        shop.Data_EventShopTask.LoadFromLocal();
        shop.Data_EventShopProgress.LoadFromLocal();
        // This must follow the reading of the records, since the end date saved with them tells
        // whether the run is new, and it needs the run set above to compare with.
        shop.CheckResetActivity();
        // Set by hand, because coins and offers depend on it: a shop that is Closed drops coins
        // that it is given.
        shop.ActivityState_ = ActivityState::Playing;
        shop.remoteAssetState = RemoteAssetState::Ready;
    }

    // Sends one action to both counters. The tasks and the pass keep separate progress, and in a
    // week without the pass the second call adds nothing.
    void Match(int count = 1) {
        shop.AddShopTaskAction(GameActionTypeID::Match, nullptr, "", count, CategoryID::NONE);
        shop.AddProgressTaskAction(GameActionTypeID::Match, nullptr, "", count, CategoryID::NONE);
    }

    // The test's own object, not the one from Instance(). What it shares with other shop objects
    // made in a test is the saved data, not its members.
    ActivitySystem_EventShop shop;

private:
    const Shared<LevelData> m_home;
    const int m_power;
};

// --- Configuration ---

TEST(EventShopConfig, ReadsTheShopTheTrackAndItsDefaults) {
    const ActivityConfig_EventShop config(kEvent);
    ASSERT_EQ(config.LoadState, ActivityState::Playing);
    // The event's JSON does not name a cycle pack, so this is the default.
    EXPECT_EQ(config.Config_CyclePack, "event_shop_cycle_pack");
    ASSERT_TRUE(config.Shops);
    EXPECT_EQ(config.Shops->Count(), 2); // a slot without its limit is dropped, and the first of a position wins
    EXPECT_EQ(config.Shops->Find("1")->rewardPack.Name(), "gems");
    ASSERT_TRUE(config.LastRewardPackContainer);
    EXPECT_EQ(config.LastRewardPackContainer->Rewards[0].Num, 3); // 300, written first, is the highest
    EXPECT_EQ(config.ExtraPack1->uiPrefab, "UIPanel_Pack");
    EXPECT_TRUE(config.Asset_Labels.empty());

    // Empty text means that there is no event and gives Closed; text that is there but cannot be
    // used gives Error. The texts below fail by shape, by syntax, by a missing prefab name, by a
    // threshold that is no number and by a title that is no string.
    EXPECT_EQ(ActivityConfig_EventShop("").LoadState, ActivityState::Closed);
    for (const std::string& text :
         {std::string("{}"), std::string("[1]"), std::string("{broken"),
          engine::Json::Parse(kEvent).Set("UI_EventShopTask_Task", nullptr).Dump(),
          engine::Json::Parse(kEvent).Set("rewards", Json::Object({{"x", Json::Array()}})).Dump(),
          engine::Json::Parse(kEvent).Set("title", 3).Dump()})
        EXPECT_EQ(ActivityConfig_EventShop(text).LoadState, ActivityState::Error) << text;
}

// The mission may be written as the action's name or as its number, and an empty category reads as
// NONE. Steps are claimed by their count, so two steps at one count could not be told apart and
// the whole config is refused.
TEST(EventShopConfig, ReadsTheProgressPassAndRefusesTwoStepsAtOneCount) {
    const ActivityConfig_EventShopProgress byName(R"({"mission": "Match", "targetCategory": "", "task": {}})");
    const ActivityConfig_EventShopProgress byNumber(
        fmt::format(R"({{"mission": {}, "task": {{}}}})", static_cast<int>(GameActionTypeID::Match)));
    EXPECT_EQ(byName.LoadState, ActivityState::Playing);
    EXPECT_EQ(byName.missionType, GameActionTypeID::Match);
    EXPECT_EQ(byNumber.missionType, GameActionTypeID::Match);
    EXPECT_EQ(byName.targetCategory, CategoryID::NONE);

    EXPECT_EQ(ActivityConfig_EventShopProgress("").LoadState, ActivityState::Closed);
    for (const char* text : {"{}", R"({"mission": "Match"})", R"({"task": {"a": {"num": 1}}})",
                             R"({"task": {"a": {"num": 1, "EventCoin": 1}, "b": {"num": 1, "EventCoin": 2}}})"})
        EXPECT_EQ(ActivityConfig_EventShopProgress(text).LoadState, ActivityState::Error) << text;

    EXPECT_EQ(ActivityConfig_EventShopTask(kGoals, kGoalRewards).LoadState, ActivityState::Playing);
    EXPECT_EQ(ActivityConfig_EventShopTask("", kGoalRewards).LoadState, ActivityState::Closed);
    EXPECT_EQ(ActivityConfig_EventShopTask("{}", kGoalRewards).LoadState, ActivityState::Error);
}

// --- Saved records ---

TEST_F(EventShop, RecordsReadTheirListsStrictlyAndKeepAnUnsetDate) {
    ActivityData_EventShop record;
    // Saving a blank record first puts the other keys in place, so that the outcome below depends
    // on the claimed list alone.
    record.SaveToLocal();
    ActivityData_EventShop::SaveKey_Claimed.Set("100,200");
    record.LoadFromLocal();
    EXPECT_EQ(record.LoadState, ActivityState::Playing);
    EXPECT_EQ(record.endDate, DateTimeOffset::MinValue());
    EXPECT_THAT(record.claimedShopPointsReward, ElementsAre(100, 200));

    // A trailing comma leaves an empty last element, which fails the whole record just as a word
    // does; the numbers before it are not kept on their own.
    for (const char* claimed : {"100,200,", "x"}) {
        ActivityData_EventShop::SaveKey_Claimed.Set(claimed);
        record.LoadFromLocal();
        EXPECT_EQ(record.LoadState, ActivityState::Error) << claimed;
    }
    ActivityData_EventShopTask::SaveKey_Progress.Set("[1]");
    ActivityData_EventShopTask tasks;
    tasks.LoadFromLocal();
    EXPECT_EQ(tasks.LoadState, ActivityState::Error);

    // The cycle pack is more lenient: a date that cannot be read counts as unset, and the record
    // still loads.
    ActivityData_EventShopCyclePack::SaveKey_EndData.Set("no date");
    ActivityData_EventShopCyclePack cycle;
    cycle.LoadFromLocal();
    EXPECT_EQ(cycle.LoadState, ActivityState::Playing);
    EXPECT_EQ(cycle.EndDate, DateTimeOffset::MinValue());
}

TEST_F(EventShop, TheCloudCopyOfThePassKeepsWhatReadsAndDeletesWhatDoesNot) {
    EXPECT_EQ(ActivityData_EventShopProgress::GetLocalDataForCloudData().Count(), 0);
    ActivityData_EventShopProgress record;
    record.progress_Count = 4;
    record.SaveToLocal();
    EXPECT_EQ(ActivityData_EventShopProgress::GetLocalDataForCloudData()["ES_Progress_Count"].AsInt(), 4);

    // Each value is judged by itself. The count is no number, so its key is deleted rather than
    // left at the old 4, while the pass, written as text, is still read as true.
    ActivityData_EventShopProgress::SetCloudDataToLocalData(
        Json::Parse(R"({"ES_Progress_Count": "many", "ES_Progress_BuyPass": "True"})"));
    EXPECT_FALSE(SaveUtils::HasKey("ES_Progress_Count"));
    EXPECT_TRUE(SaveUtils::GetBool("ES_Progress_BuyPass"));
    EXPECT_TRUE(SaveUtils::HasKey("ES_Progress_Claim_Task"));
    // An empty cloud copy removes the purchase flag too, so a key that the cloud lacks does not
    // keep its local value here.
    ActivityData_EventShopProgress::SetCloudDataToLocalData(Json::Object());
    EXPECT_FALSE(SaveUtils::HasKey("ES_Progress_BuyPass"));
}

// --- Runs, coins and the shop ---

TEST_F(EventShop, ANewRunClearsProgressAndAMovedRunKeepsIt) {
    // Coins and a winning streak are written straight to storage, as leftovers that the first Load
    // has to clear.
    SaveUtils::SetInt("ES_EventCoins", 50);
    ActivitySystem_EventShop::SaveKey_ContinueWinTimes.Set(3);
    Load();
    EXPECT_EQ(shop.Data_EventShop.eventCoins, 0); // the stored end is the minimum: a first run
    EXPECT_EQ(ActivitySystem_EventShop::SaveKey_ContinueWinTimes.Get(), 0);
    shop.AddEventCoin(40);
    // The saved end equals the run's, so nothing is reset, and the 40 coins come back from storage
    // because AddEventCoin has saved them.
    Load();
    EXPECT_EQ(shop.Data_EventShop.eventCoins, 40);

    // The start of 9 March 06:00 lies before the saved end of 16 March, so the progress stays and
    // just the saved end moves, by six hours.
    Load("2026-03-09T06:00:00Z"); // the same run, moved
    EXPECT_EQ(shop.Data_EventShop.eventCoins, 40);
    EXPECT_EQ(ReadDate(SaveUtils::GetString("ES_EndDate")), At("2026-03-16T06:00:00Z"));

    // Now the saved end, 16 March 06:00, lies before both the clock and the new start, which makes
    // this a new run.
    SetNow("2026-03-17T00:00:00Z");
    Load("2026-03-16T12:00:00Z");
    EXPECT_EQ(shop.Data_EventShop.eventCoins, 0);

    shop.ActivityState_ = ActivityState::Closed;
    shop.AddEventCoin(5);
    EXPECT_EQ(shop.Data_EventShop.eventCoins, 0);
}

TEST_F(EventShop, ItsCoinsAreARewardByAnyOfTheirNames) {
    // The reward path pays into the shared instance, not the fixture's shop. That instance may
    // hold coins already, so the test compares with the amount before: 30 and 12 under two
    // spellings add 42.
    ActivitySystem_EventShop& running = ActivitySystem_EventShop::Instance();
    running.ActivityState_ = ActivityState::Playing;
    const int before = running.Data_EventShop.eventCoins;
    EXPECT_EQ(UIGlobal::JustifyRewardType("EventCoins"), RewardNameType::EventCoin);
    UIGlobal::GiveReward_WithTip("", {{"eventcoin", 30}, {"EventCoins", 12}}, EnumEconEarnType::BILLING, false, false);
    EXPECT_EQ(running.Data_EventShop.eventCoins, before + 42);
    // The shared instance outlives the test, so its state goes back to None.
    running.ActivityState_ = ActivityState::None;
}

// Coins spent become points one for one. Two purchases at 30 leave 40 of 100 coins and give 60
// points; four at 10 use up the rest, and the fifth then fails for lack of coins, not because of a
// limit.
TEST_F(EventShop, SlotsSellWithinTheirLimitAndTheirCostClimbsTheTrack) {
    Load();
    shop.AddEventCoin(100);
    EXPECT_TRUE(shop.TryBuyEventShopItem("1"));
    EXPECT_TRUE(shop.TryBuyEventShopItem("1"));
    EXPECT_FALSE(shop.TryBuyEventShopItem("1")); // a limit of 2
    EXPECT_FALSE(shop.TryBuyEventShopItem("9"));
    EXPECT_EQ(shop.Data_EventShop.eventCoins, 40);
    EXPECT_EQ(shop.Data_EventShop.shopPoints, 60);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(shop.TryBuyEventShopItem("2")); // no limit
    EXPECT_EQ(shop.Data_EventShop.eventCoins, 0);
    EXPECT_FALSE(shop.TryBuyEventShopItem("2"));
    // A second record reads the storage, which shows that purchases are saved without a further
    // call.
    ActivityData_EventShop stored;
    stored.LoadFromLocal();
    EXPECT_EQ(*stored.buyShopItems.Find("2"), 4);
}

// A reached step that is not claimed comes before the step in progress. With 250 points and 200
// unclaimed, current and target are both 2, the place of 200 counted from zero, and the bounds are
// 100 and 200. Once 200 is claimed, the track moves on to 200 and 300 with target 4. Before the
// first threshold the left bound is 0.
TEST_F(EventShop, ThePointsTrackShowsTheStepInProgressOrTheOneToClaim) {
    Load();
    struct Case {
        int points;
        std::vector<int> claimed;
        int current, target, left, right;
        bool claimable;
    };
    // Thresholds -5, 100, 200 and 300; -5 counts as reached from the start.
    for (const Case& c : std::initializer_list<Case>{
             {250, {-5, 100, 200}, 3, 4, 200, 300, false},
             {250, {-5, 100}, 2, 2, 100, 200, true},
             {300, {-5, 100, 200, 300}, 4, 4, 200, 300, false},
             {50, {}, 0, 0, 0, -5, true},
         }) {
        shop.Data_EventShop.shopPoints = c.points;
        shop.Data_EventShop.claimedShopPointsReward.Clear();
        for (const int point : c.claimed)
            shop.Data_EventShop.claimedShopPointsReward.Add(point);
        int current = 0, target = 0, points = 0, left = 0, right = 0;
        shop.GetEventShop_PointsProgress(current, target, points, left, right);
        EXPECT_EQ(std::tuple(current, target, left, right), std::tuple(c.current, c.target, c.left, c.right))
            << c.points;
        int inStep = 0, step = 0;
        EXPECT_EQ(shop.CanClaimEventShop_PointsReward(inStep, step), c.claimable) << c.points;
    }
    shop.Data_EventShop.shopPoints = 250;
    shop.Data_EventShop.claimedShopPointsReward.Clear();
    shop.Data_EventShop.claimedShopPointsReward.Add(-5);
    shop.Data_EventShop.claimedShopPointsReward.Add(100);
    shop.Data_EventShop.claimedShopPointsReward.Add(200);
    int inStep = 0, step = 0;
    shop.CanClaimEventShop_PointsReward(inStep, step);
    // The amounts are relative to the step: 250 points are 50 into the 100 that lie between 200
    // and 300.
    EXPECT_EQ(std::pair(inStep, step), std::pair(50, 100));
    // A claim names its threshold. 300 is refused because 250 points do not reach it.
    EXPECT_FALSE(shop.ClaimEventShop_PointReward(300));
    EXPECT_FALSE(shop.ClaimEventShop_PointReward(150)); // no threshold
}

// --- Tasks and the pass ---

TEST_F(EventShop, TasksCountUpToTheirTargetFromTheirDayAndPayPointsOnce) {
    Load(); // day 2 of the run
    // Four and three make seven, but progress stops at the target of 5. The goal that opens on day
    // 3 gets no entry at all, so matches made before its day are not credited later.
    Match(4);
    Match(3);
    EXPECT_EQ(*shop.Data_EventShopTask.progressDic.Find("merge"), 5);
    EXPECT_FALSE(shop.Data_EventShopTask.progressDic.Find("late"));
    EXPECT_TRUE(shop.CanClaimEventShopTask_Task());
    EXPECT_TRUE(shop.ClaimEventShopTask("merge"));
    EXPECT_FALSE(shop.ClaimEventShopTask("merge"));
    EXPECT_EQ(shop.GetCurrentEventShopTaskPoint(), 10);
    // The total is 10, 20 and 5, and so includes the goal that is still locked.
    EXPECT_EQ(shop.GetEventShopTaskTotalPoints(), 35);
    EXPECT_TRUE(shop.ClaimEventShopTask_PointReward(10));
    EXPECT_FALSE(shop.CanClaimEventShopTask_PointsReward(30));

    // Days are full 24-hour spans from the start, counted from 1. The run began on 9 March at
    // midnight, so 36 hours were day 2 and 48 hours open day 3.
    SetNow("2026-03-11T00:00:00Z"); // 48 hours in: day 3
    Match();
    EXPECT_EQ(*shop.Data_EventShopTask.progressDic.Find("late"), 1);

    // The hours of a warm-up before the start already count as the first day.
    SetNow("2026-03-08T18:00:00Z");
    EXPECT_EQ(shop.DayOfRun(), 1);
    EXPECT_TRUE(shop.IsTaskOpen(*shop.Config_EventShopTask.shopTaskGoalsDic.Find("merge")));
}

// The first win begins a streak and adds nothing, so three wins give 2. A reset ends the streak
// but keeps the progress, and the single win after it again adds nothing.
TEST_F(EventShop, EveryWinInARowAfterTheFirstCountsOnce) {
    Load();
    shop.ResetEventShopTaskContinueWin();
    for (int i = 0; i < 3; ++i)
        shop.RecordEventShopTaskContinueWin();
    EXPECT_EQ(*shop.Data_EventShopTask.progressDic.Find("streak"), 2);
    shop.ResetEventShopTaskContinueWin();
    shop.RecordEventShopTaskContinueWin();
    EXPECT_EQ(*shop.Data_EventShopTask.progressDic.Find("streak"), 2);
}

// A paid order can be delivered before the event has loaded after a start; the pass waits for it.
TEST_F(EventShop, APassPaidBeforeTheEventLoadsIsKept) {
    Load();
    Match(3);
    shop.Data_EventShopProgress.SaveToLocal();
    // This object has not loaded any record. Its purchase may write just the pass flag; saving its
    // whole blank record would wipe the stored count of 3.
    ActivitySystem_EventShop starting;
    starting.BuyProgressPass();
    shop.Data_EventShopProgress.LoadFromLocal();
    EXPECT_TRUE(shop.Data_EventShopProgress.buyProgressPass);
    EXPECT_EQ(shop.Data_EventShopProgress.progress_Count, 3);
}

// Coins that come before the event has read its run, as a lucky pack's delivered at a start, are the run's once it is
// read; a run that is over clears them with the rest.
TEST_F(EventShop, CoinsPaidBeforeTheEventLoadsAreTheRunsOnceItDoes) {
    Load();
    shop.AddEventCoin(10);
    // Nothing is loaded in this object either, so its 25 coins must be added to the stored 10
    // rather than replace them, which gives 35 after the next Load.
    ActivitySystem_EventShop starting;
    starting.AddEventCoin(25);
    Load();
    EXPECT_EQ(shop.Data_EventShop.eventCoins, 35);

    ActivitySystem_EventShop later;
    later.AddEventCoin(5);
    SetNow("2026-03-17T00:00:00Z");
    Load("2026-03-16T12:00:00Z");
    EXPECT_EQ(shop.Data_EventShop.eventCoins, 0);
}

// In week 1 the pass is hidden and matches do not count towards it. In week 2 it shows for five
// days from the start, until 14 March. Progress gathers before the purchase, so a pass bought at
// 15 matches can claim the step at 10 right away.
TEST_F(EventShop, ThePassRunsInEvenWeeksAndPaysItsStepsOnceBought) {
    Load("2026-03-02T00:00:00Z"); // week 1
    DateTimeOffset end;
    EXPECT_FALSE(shop.CanShowProgressPass(end));
    Match(15);
    EXPECT_EQ(shop.Data_EventShopProgress.progress_Count, 0);

    SetNow("2026-03-10T12:00:00Z");
    Load("2026-03-09T00:00:00Z");
    EXPECT_TRUE(shop.CanShowProgressPass(end));
    EXPECT_EQ(end, At("2026-03-14T00:00:00Z"));
    Match(15);
    EXPECT_FALSE(shop.TryClaimEventShopProgressTask(10)); // not bought
    shop.BuyProgressPass();
    int current = 0, next = 0;
    EXPECT_TRUE(shop.CanClaimEventShopProgressTask(current, next));
    // The second value is the step to claim while one waits, and after the claim the step ahead,
    // 20, though 15 matches do not reach it yet.
    EXPECT_EQ(std::pair(current, next), std::pair(15, 10));
    EXPECT_TRUE(shop.TryClaimEventShopProgressTask(10));
    EXPECT_FALSE(shop.TryClaimEventShopProgressTask(10));
    EXPECT_EQ(shop.Data_EventShop.eventCoins, 5);
    EXPECT_FALSE(shop.CanClaimEventShopProgressTask(current, next));
    EXPECT_EQ(next, 20);

    SetNow("2026-03-14T00:00:01Z");
    EXPECT_FALSE(shop.CanShowProgressPass(end));
}

// Delivered after the pass's days, as a purchase begun before their end may be at the next start after a kill, the pass
// pays at once the marks that its days reached, once: its panel no longer opens to claim them. In its days it waits for
// the player's claims.
TEST_F(EventShop, APassDeliveredAfterItsDaysPaysTheMarksThatTheyReached) {
    Load("2026-03-09T00:00:00Z");
    Match(15);
    shop.BuyProgressPass();
    EXPECT_FALSE(shop.HasClaimedEventShopProgressTask(10));

    // Clearing the flag in memory lets the same record be delivered again, now five seconds after
    // the pass's days are over.
    shop.Data_EventShopProgress.buyProgressPass = false;
    SetNow("2026-03-14T00:00:05Z");
    shop.BuyProgressPass();
    EXPECT_TRUE(shop.HasClaimedEventShopProgressTask(10));
    EXPECT_FALSE(shop.HasClaimedEventShopProgressTask(20));
    EXPECT_EQ(shop.Data_EventShop.eventCoins, 5);
    // A repeated delivery finds the step at 10 already claimed and pays nothing more.
    shop.BuyProgressPass();
    EXPECT_EQ(shop.Data_EventShop.eventCoins, 5);
    // Reading both records back shows that the claim and the coins were each saved; if just one
    // were, a restart would lose the payment or allow it twice.
    shop.Data_EventShopProgress.LoadFromLocal();
    shop.Data_EventShop.LoadFromLocal();
    EXPECT_TRUE(shop.HasClaimedEventShopProgressTask(10));
    EXPECT_EQ(shop.Data_EventShop.eventCoins, 5);
}

// --- Packs ---

TEST_F(EventShop, TheLuckyPackShowsForThreeDaysAndOffersTheNextAfterEachPurchase) {
    Load("2026-03-07T12:00:00Z");
    DateTimeOffset end;
    // The clock stands at a time when the pack may show, so the power of 14 is the sole reason for
    // the refusal; 15 is the least that opens it.
    SetCampPower(14);
    EXPECT_FALSE(shop.CanShowPayPack(end));
    SetCampPower(15);
    SetNow("2026-03-10T12:00:00Z");
    EXPECT_TRUE(shop.CanShowPayPack(end));
    // Three days from 7 March 12:00 end on 10 March 12:00. The end itself still counts, and one
    // second later the pack is gone and the date is set back to the minimum.
    EXPECT_EQ(end, At("2026-03-10T12:00:00Z"));
    SetNow("2026-03-10T12:00:01Z");
    EXPECT_FALSE(shop.CanShowPayPack(end));
    EXPECT_EQ(end, DateTimeOffset::MinValue());

    SetNow("2026-03-08T00:00:00Z");
    shop.SaveExtraPayPack_Buy(2);
    EXPECT_FALSE(shop.CanShowPayPack(end)); // for the rest of this run of the game
    ActivitySystem_EventShop nextStart;     // the next start of the game
    // Run, config and states are copied by hand, but the pack's number is not, so the offer of
    // pack 3 shows that buying pack 2 was saved.
    nextStart.openEvent = shop.openEvent;
    nextStart.Config_EventShop = shop.Config_EventShop;
    nextStart.ActivityState_ = ActivityState::Playing;
    nextStart.remoteAssetState = RemoteAssetState::Ready;
    Shared<UIPanelDataBase> panel;
    ASSERT_TRUE(nextStart.TryGetShowExtraPayPack(panel));
    const auto& offer = static_cast<const UIPanelData_Pack_EventShop&>(*panel);
    EXPECT_EQ(std::tuple(offer.saveID, offer.payID, offer.packContainer.Count()), std::tuple("luckypack3", 190, 4));
    nextStart.SaveExtraPayPack_Buy(3);
    EXPECT_FALSE(nextStart.CanShowPayPack(end));
    // Six is the last pack: buying it leaves the index at 6 instead of moving on to 7. A number
    // beyond the packs, such as 9, gives an empty container.
    nextStart.SaveExtraPayPack_Buy(6);
    EXPECT_EQ(nextStart.ExtraPayPackIndex(), 6);
    EXPECT_EQ(nextStart.GetExtraPayPack(9).Count(), 0);
}

// The delivery keeps a lucky pack's purchase, so that a store's report after a kill, when the panel's callback is gone,
// still moves its owner on to the next pack; the event shop's and the jigsaw's share their save ids, and are told apart
// by the currency that each pays.
TEST_F(EventShop, TheDeliveryOfALuckyPackMovesOnlyItsOwnerToTheNextPack) {
    // Registers a pack and passes it through the delivery rows of the Offer stage, leaving each
    // row to decide by takes whether the pack is its own.
    const auto deliver = [](const char* saveID, const char* currency) {
        const auto pack = PremiumCurrencyPackDefinition::Register(
            saveID, "189", std::vector<GiftReward>{{"gems", 300}, {currency, 2}}, 0, 0);
        for (const delivery::DeliveryRow& row : delivery::RowsOf(delivery::Stage::Offer)) {
            if (row.takes(pack))
                row.deliver(pack);
        }
    };
    deliver("luckypack2", "EventCoin");
    // Fresh objects are asked on purpose: they have loaded nothing, so the numbers must come from
    // storage. The shop moves from 2 to 3 while the jigsaw stays at its first pack.
    EXPECT_EQ(ActivitySystem_EventShop().ExtraPayPackIndex(), 3);
    EXPECT_EQ(ActivitySystem_Jigsaw().ExtraPayPack2Number(), 1);

    deliver("luckypack4", "Jigsaw");
    deliver("lucksales2", "EventCoin"); // the special sale is no lucky pack
    EXPECT_EQ(ActivitySystem_EventShop().ExtraPayPackIndex(), 3);
    EXPECT_EQ(ActivitySystem_Jigsaw().ExtraPayPack2Number(), 5);

    EXPECT_FALSE(JigsawPackKeys::ExtraPayPack.Get());
    deliver("Jigsaw_Pack", "Jigsaw"); // the jigsaw's first pack is sold once in a run
    EXPECT_TRUE(JigsawPackKeys::ExtraPayPack.Get());
}

TEST_F(EventShop, TheSpecialSaleFollowsThePlayersPurchases) {
    Load("2026-03-02T00:00:00Z"); // an odd week
    SetNow("2026-03-04T00:00:00Z");
    DateTimeOffset end;
    EXPECT_TRUE(shop.CanShowSpecialSale(end));
    Shared<PremiumCurrencyPackDefinition> pack;
    if (!PremiumCurrencyPackDefinition::Get("lucksales1")) // which an earlier test in this process may have added
        EXPECT_FALSE(shop.TryGetShowExtraPaySale(pack));   // not in this catalogue
    PremiumCurrencyPackDefinition::Register("lucksales1", "300", 40, std::vector<BundleItem>{{"Mystic_Topiary_2"}});
    ASSERT_TRUE(shop.TryGetShowExtraPaySale(pack));
    // The bundle item is registered without a number and keeps 0. The gems follow it as the last
    // gift.
    EXPECT_THAT(pack->Gifts(), ElementsAre(GiftReward{"Mystic_Topiary_2", 0}, GiftReward{"gems", 40}));
    shop.SaveExtraSpecialSale_Buy();
    EXPECT_FALSE(shop.CanShowSpecialSale(end));
}

TEST_F(EventShop, TheCyclePackIsTakenInOrderAndWraps) {
    Load();
    shop.InitCyclePack(R"({"title": "c", "packages": [{"type": "free"}, {"type": "pay", "pay_id": 5},
        {"type": "free"}]})");
    ASSERT_EQ(shop.CyclePackState, ActivityState::Playing);
    // A slot can be taken just when the index stands on it. Claiming 0, 1 and 2 moves past the
    // third package and wraps the index to 0, so slot 3, which does not exist, is refused.
    EXPECT_FALSE(shop.CanBuy(1));
    EXPECT_TRUE(shop.ClaimReward(0));
    EXPECT_TRUE(shop.ClaimReward(1));
    EXPECT_TRUE(shop.ClaimReward(2));
    EXPECT_EQ(shop.Data_CyclePack.currentIndex, 0);
    EXPECT_FALSE(shop.ClaimReward(3));

    shop.InitCyclePack("{broken");
    EXPECT_EQ(shop.CyclePackState, ActivityState::Error);
    // The index is 0 here, so slot 0 would be next in turn; the Error state alone refuses it.
    EXPECT_FALSE(shop.CanBuy(0));
}

TEST_F(EventShop, HomePicksFallBackToTheThirdBreed) {
    // The fixed seed makes the twenty picks repeat from run to run. The result is random, so the
    // loop checks a rule and not a name: a pick is the fallback egg or an object that the
    // definitions contain.
    engine::Random::SetSeed(7);
    for (int i = 0; i < 20; ++i) {
        const std::string egg = ActivitySystem_EventShop::GetRandomElfOrNestInHome(0, false);
        EXPECT_TRUE(egg == "GardenElf_003_Egg" || MatchObjectDefinition::ContainsKey(egg)) << egg;
        EXPECT_TRUE(egg.ends_with("_Egg")) << egg;
    }
    EXPECT_TRUE(ActivitySystem_EventShop::GetRandomNestInEvent().ends_with("_Nest"));
}

} // namespace
