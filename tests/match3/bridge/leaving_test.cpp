// Leaving a match-3 level: giving it up, and losing it.

#include "events/points/activity_system_grape_harvest.h"
#include "match3/bridge/match3_energy_manager.h"
#include "match3/bridge/match3_enter.h"
#include "support/match3_test.h"
#include "ui/framework/ui_system.h"

namespace match3::test {
namespace {

// The harvest's state and streak, which a test may set, go back to what they were as it ends, where in a shared test
// process a later test's levels were played in its streak.
class Leaving : public Match3Test {
protected:
    ~Leaving() override {
        harvest.ActivityState_ = m_state;
        harvest.ContinueWinCount = m_streak;
    }

    ActivitySystem_GrapeHarvest& harvest = ActivitySystem_GrapeHarvest::Instance();

private:
    const ActivityState m_state = harvest.ActivityState_;
    const int m_streak = harvest.ContinueWinCount;
};

// With two colours in four cells nothing can ever line up, and no shuffle helps.
TEST_F(Leaving, ABoardThatCannotBeShuffledLosesTheLevelAndLeadsHome) {
    Start("r g; g r", "moves 5; goal red 30");
    ASSERT_TRUE(RunUntil([] { return IsOpen(Match3Fail::kName); }));

    const int lives = Match3EnergyManager::Instance().EnergyCount();
    UISystem::Instance().TryGetUI<Match3Fail>(Match3Fail::kName)->Leave();
    ASSERT_TRUE(RunUntil([] { return !LevelController::Current(); }, 20));
    EXPECT_EQ(Match3EnergyManager::Instance().EnergyCount(), lives);
}

// A streak about to be lost is pointed out before the level is given up. (The streak itself belongs to the harvest
// event.)
TEST_F(Leaving, GivingUpDuringAStreakAsksTwice) {
    harvest.ActivityState_ = ActivityState::Playing;
    harvest.ContinueWinCount = 3;
    Start("r g r y p; g r y p g; p y g o y; y p o b g; g o b y b", "moves 9; goal red 30");
    UISystem::Instance().ShowUI(MakeShared<UIPanelDataBase>(Match3Leave::kName));
    ASSERT_TRUE(RunUntil([] { return IsOpen(Match3Leave::kName); }));
    RunFor(0.5);
    const Ref<Match3Leave> panel = UISystem::Instance().TryGetUI<Match3Leave>(Match3Leave::kName);
    panel->GiveUp();
    RunFor(0.5);
    EXPECT_TRUE(IsOpen(Match3Leave::kName));
    EXPECT_TRUE(panel->Object()->Find("Main/Body/StreakTip")->IsActive());
    panel->GiveUp();
    // The level is lost: the fail panel says so, and its back key leads home as its button does.
    ASSERT_TRUE(RunUntil([] { return IsOpen(Match3Fail::kName); }));
    EXPECT_NE(LevelController::Current(), nullptr);
    RunFor(0.5);
    UISystem::Instance().TryGetUI<Match3Fail>(Match3Fail::kName)->AnswerBackKey();
    ASSERT_TRUE(RunUntil([] { return !LevelController::Current(); }, 20));
}

} // namespace
} // namespace match3::test
