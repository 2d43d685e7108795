/*
 * Checks which star goals drop an alarm clock, which clock each drop binds, and how merged clocks
 * shorten sleep. The manager keeps its state in statics, so the fixture boots the game, switches
 * the feature on and empties that state before each test. Tests then set the statics directly or
 * go through Drop, and read the result from the manager or the player's record.
 */
#include "camp/alarm_clocks/qz_alarm_clock_manager.h"
#include "fx/components/component_alarm_bonus.h"
#include "garden/objects/drawn_object.h"
#include "services/module/context.h"
#include "services/save/player_data_record.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAre, testing::IsEmpty;

class AlarmClocks : public GameTest {
protected:
    using Manager = QzAlarmClockManager;

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(BootToHome());
        Context::GetInstance()->CreateContext("qvsettingsctx");
        Context::GetInstance()->PutData("qvsettingsctx", "abonus_enabled", true, true);
        Manager::spawnedStarGoals.clear();
        Manager::purchasedAlarmIds.clear();
        Manager::totalSleepReduction = 0;
    }
    // SpawnFor hands back a task, so the game has to run until it is done before the board can be
    // checked. An assertion here leaves just this helper, which is why callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    void Drop(int goal) {
        const Task<> drop = Manager::SpawnFor(goal);
        ASSERT_TRUE(RunUntil([&] { return drop.IsDone(); }));
        RunFor(1);
    }
    static std::vector<std::string> BoundClocks() {
        std::vector<std::string> ids;
        for (const auto& bonus : Manager::GetAlarmBonusesOnBoard())
            ids.push_back(bonus->AlarmClockId());
        return ids;
    }
};

TEST_F(AlarmClocks, GoalsPassedWhileAwayAreUsedUpAndOnlyTheLastThreeMayStillDrop) {
    ASSERT_TRUE(Manager::IsEnabled());
    Manager::UseUpPassedGoals(30);
    EXPECT_THAT(Manager::SpawnedStarGoals(), ElementsAre(10, 15, 22));
    EXPECT_THAT(Manager::GetAwardingStarGoals(30), IsEmpty());

    Manager::UseUpPassedGoals(130);
    EXPECT_THAT(Manager::SpawnedStarGoals(), ElementsAre(10, 15, 22, 40, 55, 70));
    // 125 has been passed too, but it is one of the last three goals, 125, 135 and 145, and so was
    // not used up.
    EXPECT_THAT(Manager::GetAwardingStarGoals(130), ElementsAre(125));
    EXPECT_THAT(Manager::GetAwardingStarGoals(500), ElementsAre(125, 135, 145));
}

TEST_F(AlarmClocks, EachDropBindsTheNextFreeClockAndTheBoardHoldsAtMostThree) {
    EXPECT_THAT(Manager::GetAwardingStarGoals(15), ElementsAre(10, 15));
    ASSERT_NO_FATAL_FAILURE(Drop(10));
    EXPECT_THAT(BoundClocks(), ElementsAre("alarm_bonus_1"));
    EXPECT_EQ(Manager::GetNextAlarmClock()->id, "alarm_bonus_2");
    EXPECT_EQ(Manager::GetInGameAlarmBonusWithId("alarm_bonus_1")->alarmClock->timeout, 1800);

    ASSERT_NO_FATAL_FAILURE(Drop(15));
    EXPECT_EQ(Manager::GetAlarmBonusCountOnBoard(), 2);
    // One clock is left to drop, however many goals are reached at once.
    EXPECT_THAT(Manager::GetAwardingStarGoals(200), ElementsAre(22));
    // A purchased clock is no longer free. With two on the board and the third bought, no goal can
    // award one, though 22 is still unused.
    Manager::purchasedAlarmIds.insert("alarm_bonus_3");
    EXPECT_THAT(Manager::GetAwardingStarGoals(200), IsEmpty());
    EXPECT_EQ(Manager::GetNextAlarmClock(), nullptr);
    EXPECT_FALSE(Manager::CanSpawnAlarm() && !Manager::GetAwardingStarGoals(200).empty());
}

TEST_F(AlarmClocks, TheLastGoalUsedUpEndsTheDrops) {
    // Eight of the nine goals are used, which leaves 145 as the last.
    Manager::spawnedStarGoals = {10, 15, 22, 40, 55, 70, 125, 135};
    EXPECT_TRUE(Manager::HasRemainingStarGoals());
    ASSERT_NO_FATAL_FAILURE(Drop(145));
    EXPECT_FALSE(Manager::HasRemainingStarGoals());
    EXPECT_FALSE(Manager::CanSpawnAlarm());
}

TEST_F(AlarmClocks, MergingSetsHalfSleepForGoodAndTheStateSurvivesTheRecord) {
    Manager::totalSleepReduction = 20;
    // Merging sets the reduction to 50 and does not add to it: 20 becomes 50, and a second merge
    // leaves it there.
    Manager::OnAlarmsMerge();
    Manager::OnAlarmsMerge();
    EXPECT_EQ(Manager::GetSleepReduction(), 50);
    EXPECT_EQ(SaveData_PlayerData::GetSaveDataObject()->totalSleepReduction, 50);

    Manager::spawnedStarGoals = {15, 10};
    Manager::purchasedAlarmIds = {"alarm_bonus_2"};
    const auto record = MakeShared<SaveData_PlayerData>();
    Manager::OnSave(record);
    // Emptied so that what is checked below can come from nowhere but the record.
    Manager::spawnedStarGoals.clear();
    Manager::purchasedAlarmIds.clear();
    Manager::totalSleepReduction = 0;
    Manager::OnLoad(record);
    EXPECT_THAT(Manager::SpawnedStarGoals(), ElementsAre(10, 15));
    EXPECT_THAT(Manager::PurchasedAlarmIds(), ElementsAre("alarm_bonus_2"));
    EXPECT_EQ(Manager::TotalSleepReduction(), 50);
    EXPECT_EQ(Manager::GetAlarmClockWithStoreId("alarm_bonus_2"), Manager::GetAlarmClockWithId("alarm_bonus_2"));
    EXPECT_EQ(Manager::GetAlarmClockWithId("nope"), nullptr);
}

} // namespace
