/*
 * The daily features are driven through their singletons with made-up tables and remote values:
 * task rows, daily goals, the daily order, the seven-day track, sign-in and achievements. A test
 * sets up the data, starts the system, reports player actions and moves the device's clock to
 * reach another day, then calls the system's reload or reset to make it notice. Progress lives in
 * the save store and in static tables, so fixtures and tests that replace the game's own goals or
 * event states put them back.
 */
#include "core/formats/qz_binary.h"
#include "economy/ads/ad_manager.h"
#include "economy/currencies.h"
#include "economy/piggy_bank/piggy_bank_system.h"
#include "economy/rewards/reward_item.h"
#include "engine/values/encoding.h"
#include "engine/values/random.h"
#include "events/event_shop/activity_system_event_shop.h"
#include "events/jigsaw/activity_system_jigsaw.h"
#include "events/jigsaw/jigsaw_task_goal.h"
#include "garden/objects/drawn_object.h"
#include "platform/bridge/platform_sdk.h"
#include "platform/common/event_manager.h"
#include "platform/config/config_service.h"
#include "platform/config/remote_config_system.h"
#include "platform/storage/save_utils.h"
#include "platform/time/timer_system.h"
#include "progress/achievements/google_achievement_manager.h"
#include "progress/daily/daily_goal_definition.h"
#include "progress/daily/daily_goals_manager.h"
#include "progress/daily/daily_task_order_system.h"
#include "progress/daily/seven_day_task_system.h"
#include "progress/daily/sign_in_activity.h"
#include "progress/goals/game_action_handler.h"
#include "support/platform_test.h"

#include <set>

using engine::DateTimeOffset, engine::Json, engine::TimeSpan;
using testing::ElementsAre;

namespace {

class DailyTest : public PlatformTest {
protected:
    // Moves the device's clock, which is the server's until one answers.
    static void PassDays(double days) { engine::DeviceClock::Advance(TimeSpan::FromDays(days)); }
    static void PassHours(double hours) { engine::DeviceClock::Advance(TimeSpan::FromHours(hours)); }
    // The frame that follows lets the new value be announced, so typed reads stop returning the
    // cached one.
    void Remote(const std::string& key, const std::string& value) {
        device->SetRemoteConfig(key, value);
        Tick();
    }
};

// --- Task rows and point tracks ---

TEST_F(DailyTest, TaskRowsReadWholeOrNotAtAll) {
    // Numbers may be given as numbers or as digits in quotes. The second row yields no entry
    // without spoiling the others, while the faults listed further down refuse the whole text.
    const auto rows = JigsawTaskGoal::TryParseTask(
        R"([{"Goal ID":"a","Objective Type":"Match","Count":3,"Reward1":"10","UnlockDay":"2","Chain":"A"},
            {"Goal ID":"","Count":"1"}, {"Goal ID":"b","Object Target Category":"Eggs"}])");
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->Keys(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(rows->At("a").targetCount, 3);
    EXPECT_EQ(rows->At("a").rewardPoints, 10);
    EXPECT_EQ(rows->At("a").unlockDay, 2);
    EXPECT_EQ(rows->At("b").targetCategory, CategoryID::Eggs);
    // In turn: a list without rows, an object in place of a list, a repeated ID, a count that is
    // not whole, an objective in the wrong case and a row that is no object.
    for (const char* bad : {"[]", "{}", R"([{"Goal ID":"a"},{"Goal ID":"a"}])", R"([{"Goal ID":"a","Count":"3.5"}])",
                            R"([{"Goal ID":"a","Objective Type":"match"}])", R"([1])"})
        EXPECT_FALSE(JigsawTaskGoal::TryParseTask(bad)) << bad;
}

TEST_F(DailyTest, PointTracksKeepTheirOrderAndFindTheirTop) {
    const auto track = JigsawTaskPointReward::TryParse(
        R"({"title":"T","rewards":{"10":{"item":"Gems","num":"5"},"5":{"item":"Coin"},"20":{"item":"Energy","num":3}}})");
    ASSERT_TRUE(track);
    // The order of the text is kept, not sorted by points, so 10 stands before 5.
    EXPECT_EQ(track->points_rewards.Keys(), (std::vector<int>{10, 5, 20}));
    EXPECT_EQ(track->maxPoint, 20);
    EXPECT_EQ(track->lastRewardPackItem, RewardPackItem("Energy", 3));
    EXPECT_FALSE(track->points_rewards.At(5).IsValid()); // no count, no reward
    // "5" and "05" are different texts but the same number of points, so the track would hold one
    // stage twice and is refused.
    EXPECT_FALSE(JigsawTaskPointReward::TryParse(R"({"rewards":{"5":{},"05":{}}})"));
    EXPECT_FALSE(JigsawTaskPointReward::TryParse("{}"));
}

TEST_F(DailyTest, ARowMatchesByNameThenByCategory) {
    JigsawTaskGoal named;
    named.targetPrefab = "Dreamflower_2";
    named.targetCategory = CategoryID::Eggs;
    EXPECT_TRUE(named.MatchesTarget(nullptr, "Dreamflower_2", CategoryID::NONE));
    // A row that names an object ignores its category: an egg of another name does not count.
    // Daily goals differ here, as they accept either.
    EXPECT_FALSE(named.MatchesTarget(nullptr, "", CategoryID::Eggs));
    JigsawTaskGoal category;
    category.targetCategory = CategoryID::Eggs;
    EXPECT_TRUE(category.MatchesTarget(nullptr, "", CategoryID::Eggs));
    EXPECT_FALSE(category.MatchesTarget(nullptr, "", CategoryID::Nests));
    category.targetCategory = CategoryID::ANY;
    // `ANY` matches even an object without a category.
    EXPECT_TRUE(category.MatchesTarget(nullptr, "", CategoryID::NONE));
}

// --- Daily goals ---

class DailyGoalsTest : public DailyTest {
protected:
    // Swaps the static goal tables for three goals of its own. The game's tables must be copied
    // first, as the lines after that clear them. "spend" and "ads" are normal goals and "sell" is
    // the sole permanent one, so a day can draw just these three.
    DailyGoalsTest() {
        using Definitions = DailyGoalDefinition;
        m_gameGoals = {Definitions::DailyGoals, Definitions::DailyGroups, Definitions::DifficultCount,
                       Definitions::remoteConfigDailyGoals};
        Definitions::DailyGoals.Clear();
        Definitions::DailyGroups.Clear();
        // Drawn from the table alone, whatever remote goals an earlier test read.
        Definitions::remoteConfigDailyGoals.Clear();
        Definitions::DifficultCount = {};
        for (const auto& [id, type, count, group] :
             {std::tuple{"spend", GameActionTypeID::CoinSpend, 300, DailyGoalGroupID::Normal},
              {"ads", GameActionTypeID::WatchAD, 2, DailyGoalGroupID::Normal},
              {"sell", GameActionTypeID::SellAnyItem, 3, DailyGoalGroupID::Permanent}}) {
            auto definition = MakeShared<DailyGoalDefinition>();
            definition->GoalID = id;
            definition->ObjectiveType = type;
            definition->Count = count;
            definition->Group = group;
            definition->Reward1 = MakeShared<RewardItem>("Coin", 10);
            Definitions::DailyGoals.Add(id, definition);
            Definitions::DailyGroups.GetOrAdd(group).push_back(id);
        }
    }
    // The game's own goals come back for the next test in this process, whose game may draw a day's goals from them.
    ~DailyGoalsTest() override {
        using Definitions = DailyGoalDefinition;
        // The order must be that of the tuple in the constructor, since `std::tie` pairs the
        // tables by position.
        std::tie(Definitions::DailyGoals, Definitions::DailyGroups, Definitions::DifficultCount,
                 Definitions::remoteConfigDailyGoals) = std::move(m_gameGoals);
    }
    static DailyGoalsManager& Goals() { return DailyGoalsManager::Instance(); }
    // Null if the day did not draw that goal, so a test must know that it is there before reading
    // it.
    static Shared<DailyGoals> Goal(const std::string& id) {
        for (const auto& goal : Goals().TodayGoals) {
            if (goal->GoalID == id)
                return goal;
        }
        return nullptr;
    }

private:
    std::tuple<decltype(DailyGoalDefinition::DailyGoals), decltype(DailyGoalDefinition::DailyGroups),
               decltype(DailyGoalDefinition::DifficultCount), decltype(DailyGoalDefinition::remoteConfigDailyGoals)>
        m_gameGoals;
};

TEST_F(DailyGoalsTest, SpendingAndActionsCountUpToTheGoal) {
    DailyGoalsManager::Init();
    TakeErrors(); // the table has fewer permanent kinds than a day asks for
    ASSERT_EQ(Goals().Count(), 3);
    DailyGoalsManager::RegistSpendAction(GameActionTypeID::CoinSpend, 500);
    // 500 coins were spent on a goal of 300: the count stops at the goal.
    EXPECT_EQ(Goal("spend")->TimesDoneSoFar, 300);
    DailyGoalsManager::RegistActionSatisfyOnce(GameActionTypeID::WatchAD);
    EXPECT_EQ(Goal("ads")->TimesDoneSoFar, 1);
    // Claimable first, then open, and a goal is claimed once.
    EXPECT_EQ(Goals().GetTodayGoals().front()->GoalID, "spend");
    EXPECT_TRUE(Goals().FinishDailyGoals("spend", {}));
    // Refused as already claimed, and "ads" in the next line as unfinished at 1 of 2.
    EXPECT_FALSE(Goals().FinishDailyGoals("spend", {}));
    EXPECT_FALSE(Goals().FinishDailyGoals("ads", {}));
    // Claimed goals move to the end, so "spend" goes from first to last.
    EXPECT_EQ(Goals().GetTodayGoals().back()->GoalID, "spend");
    // An advert watched to its end counts as it is told.
    AdManager::OnPlayAdRewardEvent(Qelm::PlatformSdk::AdEventType::RewardAdShowFinished, 0);
    EXPECT_EQ(Goal("ads")->TimesDoneSoFar, 2);
}

TEST_F(DailyGoalsTest, CoinsSpentCountForTheDayBeforeThePiggyBankHearsOfThem) {
    DailyGoalsManager::Init();
    TakeErrors();
    // Static, because the event takes a plain function pointer and a lambda with captures would
    // not convert to one.
    static std::vector<int> countedWhenTheBankHeard;
    void (*const hear)(int) = [](int) { countedWhenTheBankHeard.push_back(Goal("spend")->TimesDoneSoFar); };
    EventManager::RegisterEvent(PiggyBankSystem::Event_PiggyBank_SpendCoins, hear);
    // `Emblems` are the coins that the goal counts. The charge of `Stone` must neither raise the
    // count nor reach the bank's event.
    Currencies::Charge(CurrencyID::Emblems, 120);
    Currencies::Charge(CurrencyID::Stone, 50);
    // The coins that later tests in this process spend are not this test's to count, nor is its goal there for them.
    EventManager::UnregisterEvent(PiggyBankSystem::Event_PiggyBank_SpendCoins, hear);
    EXPECT_EQ(Goal("spend")->TimesDoneSoFar, 120);
    // One entry of 120 shows the order: the goal had been raised before the bank's event was sent.
    // Were it sent first, the entry would be 0.
    EXPECT_EQ(countedWhenTheBankHeard, std::vector{120});
}

TEST_F(DailyGoalsTest, TheSameDayKeepsTheGoalsAndANewDayAdvancesTheCircleOnceTaken) {
    DailyGoalsManager::Init();
    TakeErrors();
    DailyGoalsManager::RegistSpendAction(GameActionTypeID::CoinSpend, 40);
    DailyGoalsManager::Reload();
    EXPECT_EQ(Goal("spend")->TimesDoneSoFar, 40); // read back from the stored stream

    // A new day alone does not move the circle on: with the reward left behind the index stays at
    // 0.
    PassDays(1);
    DailyGoalsManager::Reload();
    TakeErrors();
    EXPECT_EQ(Goals().CurentPermanentIndex, 0); // the reward of the day was not taken
    // Taking the day's reward marks the current place, which lets the next new day move on to
    // place 1.
    Goals().FinishCompleteDaily({});
    EXPECT_EQ(Goals().PermanentCircle[0]->m_receivedTimes, 1);
    PassDays(3); // several days away count as one
    DailyGoalsManager::Reload();
    TakeErrors();
    EXPECT_EQ(Goals().CurentPermanentIndex, 1);
    EXPECT_TRUE(Goals().PermanentCircle[1]->m_today);
    EXPECT_EQ(Goal("spend")->TimesDoneSoFar, 0);
}

TEST_F(DailyGoalsTest, ASaveThatKeepsNoGoalsStartsTheDayAfresh) {
    DailyGoalsManager::Init();
    TakeErrors();
    DailyGoalsManager::RegistSpendAction(GameActionTypeID::CoinSpend, 40);
    // As a restored backup that had no goals yet.
    DailyGoalsManager::MMKV_STREAM_KEYNAME.Delete();
    // It is still the same day, so only the missing stream can clear the 40 that the manager holds
    // in memory.
    DailyGoalsManager::Reload();
    TakeErrors();
    EXPECT_EQ(Goal("spend")->TimesDoneSoFar, 0);
}

TEST_F(DailyGoalsTest, AStreamOfTheFirstVersionKeepsIndexAndStampButNoMarks) {
    QzBinaryWriter writer;
    // Written by hand as the first version was: the version byte, the index 2, the time stamp,
    // then the one goal "ads" with its progress. Order and widths must stay as they are, because
    // saves in this form are read byte by byte.
    writer.Write(uint8_t{1});
    writer.Write(int32_t{2});
    // Stamped with the present time, so the stored goals count as today's. An older stamp would
    // have a new day drawn in their place.
    writer.Write(static_cast<int64_t>(TimerSystem::ServerUtcNow().ToUnixTimeSeconds()));
    writer.Write(int32_t{1});
    writer.Write(uint8_t{1});
    writer.Write(std::string_view("ads"));
    writer.Write(int32_t{1});
    writer.Write(false);
    DailyGoalsManager::MMKV_STREAM_KEYNAME.Set(engine::ToBase64(writer.Data()));
    DailyGoalsManager::Init();
    EXPECT_EQ(Goals().CurentPermanentIndex, 2);
    // This version holds no marks for the circle, so they start at 0 although the index is past
    // the first places.
    EXPECT_EQ(Goals().PermanentCircle[0]->m_receivedTimes, 0);
    ASSERT_EQ(Goals().Count(), 1);
    EXPECT_EQ(Goal("ads")->TimesDoneSoFar, 1);
}

TEST_F(DailyGoalsTest, RemoteGoalsDrawAsManyOfEachGroupAsAsked) {
    // The draw is made certain by its numbers. `Difficult_Count` asks for one goal of difficulty
    // 1, two of difficulty 2 and none of difficulty 3. Of the three at difficulty 2, n2 has a
    // count of 0 and drops out, leaving just n1 and n3. Difficulty 7 has no place in the list, so
    // "x" is not drawn.
    ASSERT_TRUE(DailyGoalDefinition::ParseRemoteConfig_DailyGoals(
        R"([{"GoalID":"e1","Difficulty":1,"Objective_Type":"WatchAD","Count":1},
            {"GoalID":"n1","Difficulty":2,"Objective_Type":"WatchAD","Count":"2"},
            {"GoalID":"n2","Difficulty":2,"Objective_Type":"WatchAD","Count":0},
            {"GoalID":"n3","Difficulty":2,"Objective_Type":"WatchAD","Count":4},
            {"GoalID":"x","Difficulty":7}])"));
    // The override changes goals already parsed, so it must come second: n3 goes from 4 to 5.
    ASSERT_TRUE(DailyGoalDefinition::ParseRemoteConfig_DailyGoals_Override(
        R"({"Difficult_Count":[1,2,0],"Goals":[{"GoalID":"n3","Count":5,"Reward":"Gems,3"}]})"));
    std::vector<Shared<DailyGoals>> goals;
    ASSERT_TRUE(DailyGoalDefinition::SelectRemoteConfigList(goals));
    std::vector<std::string> ids;
    for (const auto& goal : goals)
        ids.push_back(goal->GoalID);
    // Sorted because the order of the draw is not fixed.
    std::ranges::sort(ids);
    EXPECT_THAT(ids, ElementsAre("e1", "n1", "n3")); // a count of 0 is never drawn
    EXPECT_EQ(goals.back()->GoalID == "n3" ? goals.back()->TimesToComplete() : 5, 5);
    // The list must give a number for each of the three difficulties; two are refused.
    EXPECT_FALSE(DailyGoalDefinition::ParseRemoteConfig_DailyGoals_Override(R"({"Difficult_Count":[1,2]})"));
}

// --- The daily order ---

class DailyOrderTest : public DailyTest {
protected:
    // Everything the order needs to open: level, dragon power, the remote switch, a point track
    // and a final reward. Chains A, B and C have one task each, so the draw is certain. Each task
    // gives 10 points, and the three together reach the last stage at 30.
    DailyOrderTest() {
        DrawnObject::TotalDragonPower = 10;
        SaveUtils::SetInt("Level", 5);
        Remote("open_daily_task", "1");
        Remote("daily_order_goals_rewards",
               R"({"rewards":{"10":{"item":"Coin","num":5},"30":{"item":"Gems","num":2}}})");
        Remote("daily_order_rewards", R"(["Energy,5"])");
        Table(R"([{"Goal ID":"a","Objective Type":"Match","Count":5,"Reward1":10,"Chain":"A"},
                  {"Goal ID":"b","Objective Type":"Puzzle","Count":1,"Reward1":10,"Chain":"B"},
                  {"Goal ID":"c","Objective Type":"CoinSpend","Count":100,"Reward1":10,"Chain":"C"}])");
    }
    // Written straight into the tables under a lower-case name, and replaces the earlier table. A
    // test that needs other rows calls it before `InitSystem`.
    static void Table(const std::string& rows) { ConfigService::ConfigInfo.Set("dailytaskorder", Json::Parse(rows)); }
    static DailyTaskOrderSystem& Order() { return DailyTaskOrderSystem::Instance(); }
    // A copy of today's tasks in their order, so `Tasks()[0]` is the one in progress at the start
    // of a day.
    static std::vector<JigsawTaskGoal> Tasks() {
        std::vector<JigsawTaskGoal> rows;
        Order().TryGetTaskDicByDay(rows);
        return rows;
    }
    // Reports an action without object, name or category, which suits rows that name no target.
    static void Report(GameActionTypeID type, int count) {
        Order().AddJigsawTaskAction(type, nullptr, "", count, CategoryID::NONE);
    }
};

TEST_F(DailyOrderTest, OnlyTheTaskInProgressCountsAndItMayPassItsCount) {
    Order().InitSystem();
    ASSERT_TRUE(Order().IsSystemInitialized());
    ASSERT_EQ(Tasks().size(), 3u);
    Report(GameActionTypeID::Puzzle, 1); // the second task waits
    // An action for a task that is not yet in progress is lost, not saved up: b needs a new report
    // further down.
    EXPECT_EQ(Order().GetTaskProgress("b"), 0);
    Report(GameActionTypeID::Match, 4);
    Report(GameActionTypeID::Match, 3);
    // 4 + 3 = 7 on a task of 5. Unlike a daily goal, the count is not cut off at its target.
    EXPECT_EQ(Order().GetTaskProgress("a"), 7);
    EXPECT_EQ(Order().GetTaskState(Tasks()[0]), TaskState::canClaim);
    EXPECT_EQ(Order().GetProcessTaskIndex(), 1); // counts on before the claim
    Report(GameActionTypeID::Puzzle, 1);
    EXPECT_EQ(Order().GetTaskProgress("b"), 1);
}

TEST_F(DailyOrderTest, TheFinalRewardIsGrantedOnceAndTheLastStageResetsTheTrack) {
    Order().InitSystem();
    // The reports must follow the order of the chains, since each task counts only once the one
    // before it is complete.
    Report(GameActionTypeID::Match, 5);
    Report(GameActionTypeID::Puzzle, 1);
    Report(GameActionTypeID::CoinSpend, 100);
    EXPECT_TRUE(Order().IsAllTaskFinished());
    for (const JigsawTaskGoal& row : Tasks())
        Order().ClaimTaskReward(row);
    // No separate claim is made for the final reward: claiming the last task grants it.
    EXPECT_TRUE(Order().IsDailyFinalRewardClaimed());
    EXPECT_EQ(Order().CurScore(), 30);
    int start = 0, end = 0;
    Order().SetCurrentRewardPointPos(start, end);
    // A score of 30 stands on the last stage, so both ends of the current stretch are 30.
    EXPECT_EQ(std::pair(start, end), std::pair(30, 30));
    // Stages may be claimed out of order. The track starts over with the last one outstanding,
    // here stage 0, and not as soon as the top stage is taken.
    Order().ClaimStageReward(1);
    EXPECT_TRUE(Order().IsStageClaimed(1));
    Order().ClaimStageReward(0);
    EXPECT_EQ(Order().CurScore(), 0); // every stage was taken, so the track starts over
    EXPECT_FALSE(Order().IsStageClaimed(1));
}

TEST_F(DailyOrderTest, ATrackWithoutStagesKeepsItsScore) {
    // The track is valid although it has a title and no stages, so the order still opens.
    Remote("daily_order_goals_rewards", R"({"title":"DailyTask/Title"})");
    Order().InitSystem();
    ASSERT_TRUE(Order().IsSystemInitialized());
    Report(GameActionTypeID::Match, 5);
    Order().ClaimTaskReward(Tasks()[0]);
    Order().TryResetData();
    // With no stages, "all stages claimed" would hold at once. The track must not start over for
    // that reason, or the 10 points would be lost.
    EXPECT_EQ(Order().CurScore(), 10);
}

TEST_F(DailyOrderTest, ANewDayDrawsNewTasksAndKeepsTheScore) {
    Order().InitSystem();
    Report(GameActionTypeID::Match, 5);
    Order().ClaimTaskReward(Tasks()[0]);
    PassDays(2);
    // The change of day takes effect in this call. Progress, the final reward's mark and the place
    // in the row of tasks go back to the start, while the score belongs to the track and runs on.
    Order().TryResetData();
    EXPECT_EQ(Order().GetTaskProgress("a"), 0);
    EXPECT_EQ(Order().CurScore(), 10);
    EXPECT_FALSE(Order().IsDailyFinalRewardClaimed());
    EXPECT_EQ(Order().GetProcessTaskIndex(), 0);
}

TEST_F(DailyOrderTest, PlayersDrawTheirOwnOrdersOnTheSameDay) {
    std::string rows;
    // Ten candidates in one chain, of which a day takes one, leave the draw something to choose
    // from.
    for (int i = 0; i < 10; ++i)
        rows += fmt::format(R"({}{{"Goal ID":"a{}","Objective Type":"Match","Count":5,"Chain":"A"}})", i ? "," : "", i);
    Table("[" + rows + "]");
    Order().InitSystem();
    std::set<std::string> drawn;
    for (uint64_t player = 1; player <= 8; ++player) {
        engine::Random::SetSeed(player);
        // Without clearing, the same day would keep the order already drawn, and the new seed
        // would have no effect.
        Order().ClearData();
        Order().TryResetData();
        drawn.insert(Tasks().at(0).goalID);
    }
    // If the date alone decided, all eight players would get the same task and the set would hold
    // one entry.
    EXPECT_GT(drawn.size(), 1u);
}

TEST_F(DailyOrderTest, AMissingChainMakesAShorterDayAndTheOrderStaysOffBelowItsLevel) {
    Table(R"([{"Goal ID":"a","Objective Type":"Match","Count":5,"Chain":"A"},
              {"Goal ID":"z","Objective Type":"Match","Count":5,"Chain":"Z"}])");
    Order().InitSystem();
    // Z is not a chain that the order draws from, so its task is left out and A alone makes up the
    // day.
    EXPECT_EQ(Order().GetTotalTaskNum(), 1);

    SaveUtils::SetInt("Level", 3);
    // The level is looked at on each call, so dropping to 3 closes an order that had already
    // started.
    EXPECT_FALSE(Order().IsSystemInitialized());
}

// --- The seven-day track ---

TEST_F(DailyTest, TheWeekCountsNothingAndOnlyAnEventResetTouchesItsKeys) {
    SevenDayTaskSystem& week = SevenDayTaskSystem::Instance();
    SaveUtils::SetInt("SD_SevenDayTask_curScore", 40);
    week.AddEvent();
    // The action is sent both by the game's common route and directly to the track, and neither
    // way may change the score or save any progress.
    GameActionHandler::RegisterAction(GameActionTypeID::Match, nullptr);
    week.AddJigsawTaskAction(GameActionTypeID::Match, nullptr, "", 5, CategoryID::NONE);
    EXPECT_FALSE(week.IsOpen());
    EXPECT_EQ(SaveUtils::GetInt("SD_SevenDayTask_curScore"), 40);
    EXPECT_FALSE(SaveUtils::HasKey("SD_SevenDayTask_saveDataDic"));
    // Just this reset removes the stored score.
    week.ClearData();
    EXPECT_FALSE(SaveUtils::HasKey("SD_SevenDayTask_curScore"));
}

TEST_F(DailyTest, TheWeekOpensADayForEachDayOfTheRunningEvent) {
    SevenDayTaskSystem& week = SevenDayTaskSystem::Instance();
    // The events are the game's own, which an earlier test in this process may have left running.
    ActivitySystem_Jigsaw& jigsaw = ActivitySystem_Jigsaw::Instance();
    ActivitySystem_EventShop& shop = ActivitySystem_EventShop::Instance();
    const auto jigsawWas = jigsaw.ActivityState_, shopWas = shop.ActivityState_;
    const auto jigsawRunWas = jigsaw.openEvent.CurrentOpenEvent;
    // The track follows either event, so both must be stopped to test the case without one.
    shop.ActivityState_ = jigsaw.ActivityState_ = ActivityState::None;
    EXPECT_FALSE(week.IsDayLock(7)); // no event runs
    jigsaw.ActivityState_ = ActivityState::Playing;
    jigsaw.openEvent.CurrentOpenEvent = MakeShared<OpenEventDate>();
    // 30 hours are one full day and a part of the next, so the event is in its second day: day 2
    // is open and day 3 still locked.
    jigsaw.openEvent.CurrentOpenEvent->time_Start = TimerSystem::ServerUtcNow().AddHours(-30);
    EXPECT_FALSE(week.IsDayLock(2));
    EXPECT_TRUE(week.IsDayLock(3));
    // Put back by hand at the end. The checks above are `EXPECT`, not `ASSERT`, so a failed one
    // does not leave before these lines.
    jigsaw.ActivityState_ = jigsawWas;
    shop.ActivityState_ = shopWas;
    jigsaw.openEvent.CurrentOpenEvent = jigsawRunWas;
}

// --- Sign-in ---

class SignInTest : public DailyTest {
protected:
    SignInTest() {
        SaveUtils::SetInt("Level", 5);
        Remote("DailySign", SignConfig());
    }
    // Seven daily slots with two sets of rewards, Coin in the first week and Gems in the second,
    // so the reward's name tells which set is in use. The stages lie at 3, 7, 15 and 30 days
    // signed in.
    static std::string SignConfig() {
        Json daily = Json::Array();
        for (int day = 1; day <= 7; ++day)
            daily.Add(Json::Object({{"rewards_w1", fmt::format("Coin,{}", day)}, {"rewards_w2", "Gems,1"}}));
        Json stages = Json::Array();
        for (int day : {3, 7, 15, 30})
            stages.Add(Json::Object({{"day", day}, {"rewards", "Energy,10"}}));
        return Json::Object({{"daily", daily}, {"stage", stages}}).Dump();
    }
    static SignInActivity& SignIn() { return SignInActivity::Instance(); }
};

TEST_F(SignInTest, EachDayFillsTheNextSlotAndTheSetsTakeTurns) {
    SignIn().InitActivity();
    ASSERT_EQ(SignIn().InitState, ActivityModuleState::Success);
    EXPECT_EQ(SignIn().CurrentDay, 1);
    EXPECT_EQ(SignIn().GetDailyReward(1)->Name(), "Coin");
    EXPECT_TRUE(SignIn().NeedAutoShowUI());
    EXPECT_TRUE(SignIn().TrySignInNow());
    EXPECT_FALSE(SignIn().TrySignInNow());
    PassDays(3); // missed days fill nothing
    // The day is read when the activity starts, so after each move of the clock it must be started
    // again.
    SignIn().InitActivity();
    EXPECT_EQ(SignIn().CurrentDay, 2);
    for (int day = 2; day <= 7; ++day) {
        EXPECT_TRUE(SignIn().TrySignInNow()) << day;
        PassDays(1);
        SignIn().InitActivity();
    }
    // After slot 7 the count returns to slot 1 and the other set takes over, so the reward is now
    // Gems.
    EXPECT_EQ(SignIn().CurrentDay, 1);
    EXPECT_EQ(SignIn().GetDailyReward(1)->Name(), "Gems");
    // Seven days have been signed in, although more have passed on the clock. That reaches the
    // stage at 7, which can be taken once, and not the one at 15.
    EXPECT_TRUE(SignIn().CanCollcetCumulativeRewardAtDay(7));
    EXPECT_TRUE(SignIn().TryCollectCumulativeReward(7));
    EXPECT_FALSE(SignIn().TryCollectCumulativeReward(7));
    EXPECT_FALSE(SignIn().CanCollcetCumulativeRewardAtDay(15));
}

TEST_F(SignInTest, TheCountStartsOverTheDayAfterThirty) {
    SignIn().InitActivity();
    // One day short of the last stage, so a single sign-in makes it 30.
    SignIn().ActivityData.cumulativeDays = 29;
    SignIn().TrySignInNow();
    EXPECT_TRUE(SignIn().CanCollcetCumulativeRewardAtDay(30));
    PassDays(1);
    SignIn().InitActivity();
    EXPECT_EQ(SignIn().ActivityData.cumulativeDays, 0);
    // The reward for 30 days was not collected. With the count back at 0 it can no longer be.
    EXPECT_FALSE(SignIn().CanCollectCumulativeReward());
}

TEST_F(SignInTest, ARecordOfAnotherVersionStartsAFreshCycleAndBadTextsCloseIt) {
    SignIn().InitActivity();
    SignIn().TrySignInNow();
    // A missing version is treated as another version: the record is thrown away instead of being
    // continued.
    SaveUtils::DeleteKey("SIGNIN_DataVersion");
    PassDays(1);
    SignIn().InitActivity();
    EXPECT_EQ(SignIn().ActivityData.cumulativeDays, 0);
    EXPECT_EQ(SignIn().ActivityData.currentW, 1);

    // A text without a list of days is an error, and so is a reward whose amount is no number. A
    // list of stages alone is accepted, even with nothing in it.
    for (const auto& [text, state] : {std::pair{"{}", ActivityModuleState::Error},
                                      {R"({"daily":[{"rewards_w1":"Coin,x"}]})", ActivityModuleState::Error},
                                      {R"({"stage":[]})", ActivityModuleState::Success}}) {
        SignInActivityConfig config;
        EXPECT_EQ(SignInActivityConfig::Parse(text, config), state) << text;
    }
    SignInActivityConfig config;
    EXPECT_EQ(SignInActivityConfig::Parse("", config), ActivityModuleState::Closed);
}

TEST_F(SignInTest, TheCloudCopyCarriesTheKeys) {
    SignIn().InitActivity();
    SignIn().TrySignInNow();
    const Json copy = SignInActivityData::GetLocalDataForCloudData();
    EXPECT_EQ(copy["SIGNIN_CumulativeDays"].AsInt(), 1);
    // Removed locally, so the 1 read below can come only from the copy.
    SaveUtils::DeleteKey("SIGNIN_CumulativeDays");
    SignInActivityData::SetCloudDataToLocalData(copy);
    EXPECT_EQ(SaveUtils::GetInt("SIGNIN_CumulativeDays"), 1);
    // A copy replaces the local record and does not merge with it: keys that it lacks are deleted.
    SignInActivityData::SetCloudDataToLocalData(Json::Object());
    EXPECT_FALSE(SaveUtils::HasKey("SIGNIN_DataVersion"));
}

// --- Achievements ---

struct AchievementLog : Qelm::PlatformSdkBase {
    // Both overrides write to the same log as "id number", so a test sees one sequence of calls.
    void UpdateArchievement(Text id, int step) override { calls.push_back(fmt::format("{} {}", id, step)); }
    void UpdateLeaderboard(Text board, std::int64_t score) override {
        calls.push_back(fmt::format("{} {}", board, score));
    }
    // Static, because the log object is handed over to `PlatformSdk` and the tests keep no pointer
    // to it.
    static inline std::vector<std::string> calls;
};

class AchievementTest : public DailyTest {
protected:
    // The recording platform is installed before the manager reads its table. "Wonder" holds its
    // rows as JSON inside a string while the others are plain lists, so both forms are read.
    AchievementTest() {
        Qelm::PlatformSdk::SetInstance(std::make_unique<AchievementLog>());
        ConfigService::ConfigInfo.Set("tableachievement",
                                      Json::Parse(R"({"MagicElves":[{"Sort":1,"AchievementID":"e10","Keyword":"10"},
                                         {"Sort":2,"AchievementID":"e50","Keyword":"50"},
                                         {"Sort":3,"AchievementID":"","Keyword":"5"}],
                            "Wonder":"[{\"Sort\":1,\"AchievementID\":\"w\",\"Keyword\":\"Heal_Statue\"}]",
                            "Level":[{"Sort":1,"AchievementID":"l40","Keyword":"40"}],
                            "Merge":[{"Sort":1,"AchievementID":"m4","Keyword":"4"}]})"));
        Manager().Info();
    }
    static GoogleAchievementManager& Manager() { return GoogleAchievementManager::Instance(); }
    // Empties the log as it returns it, so each check sees just the calls since the one before.
    static std::vector<std::string> Calls() { return std::exchange(AchievementLog::calls, {}); }
};

TEST_F(AchievementTest, StepsAreSentOnlyWhenTheyChange) {
    ASSERT_TRUE(Manager().isInfoSuccess);
    // The step is a percentage: 30 of 40 levels give 75.
    EXPECT_EQ(GoogleAchievementManager::StepOf(30, 40), 75);
    Manager().UpdateGoogleAchievement_Level(30);
    Manager().UpdateGoogleAchievement_Level(30);
    Manager().UpdateGoogleAchievement_Level(10);
    // The second 30 is not sent, as nothing changed. The fall to 10 is a change and is sent as 10
    // of 40, or 25.
    EXPECT_THAT(Calls(), ElementsAre("l40 75", "l40 25"));
    Manager().UpdateGoogleAchievement_Wonder("Heal_Statue");
    Manager().UpdateGoogleAchievement_Wonder("Heal_Statue");
    EXPECT_THAT(Calls(), ElementsAre("w 100"));
}

TEST_F(AchievementTest, MergesOfFiveReportAtMostEveryHalfHour) {
    // A year on from the days of the other tests in this process, whose merges of five the manager remembers for the
    // rest of the run: the last report lies further back than the half hour.
    PassDays(365);
    GameActionHandler::RegisterAction(GameActionTypeID::Match5Plus, nullptr);
    // One merge out of the four that m4 asks for.
    EXPECT_THAT(Calls(), ElementsAre("m4 25"));
    PassHours(10.0 / 60);
    GameActionHandler::RegisterAction(GameActionTypeID::Match5Plus, nullptr);
    // Ten minutes later the merge is counted but not sent, so the step of 50 is skipped.
    EXPECT_THAT(Calls(), ElementsAre());
    PassHours(21.0 / 60);
    GameActionHandler::RegisterAction(GameActionTypeID::Match5Plus, nullptr);
    // 31 minutes after the first report the next one goes out with everything counted meanwhile: 3
    // of 4 gives 75.
    EXPECT_THAT(Calls(), ElementsAre("m4 75"));
    EXPECT_EQ(SaveUtils::GetInt("ga_merge5_count"), 3);
}

} // namespace
