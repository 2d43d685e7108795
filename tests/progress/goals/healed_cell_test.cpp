/*
 * Raises the healed-cell fact through GoalManager and checks the order of its listeners. Each
 * listener notes its step's name in a list, and the step it subscribed to, not the time of
 * subscribing, decides when it is called.
 */
#include "game/facts/garden_facts.h"
#include "progress/goals/goal_manager.h"
#include "support/engine_test.h"

namespace {

using HealedCellTest = EngineTest;
using Step = facts::CellHealedStep;

// Subscribed in the reverse of their order, after the features' own listeners at each step.
void ListenAtEveryStep(HealedCellTest* test, std::vector<std::string>& heard) {
    const std::pair<Step, const char*> steps[] = {{Step::ShopTasks, "shop tasks"},
                                                  {Step::PuzzleTasks, "puzzle tasks"},
                                                  {Step::Pass, "pass"},
                                                  {Step::Goals, "goals"}};
    // The listeners keep a reference to the caller's list, so no cell may be healed after that
    // list is gone.
    for (const auto& [step, name] : steps)
        facts::OnCellHealed.Subscribe(step, test,
                                      [&heard, name](const facts::CellHealed&) { heard.emplace_back(name); });
}

TEST_F(HealedCellTest, TheDailyGoalsThePassAndTheListsOfTasksHearAHealedCellInThatOrder) {
    std::vector<std::string> heard;
    ListenAtEveryStep(this, heard);
    GoalManager::HealLandCell();
    EXPECT_EQ(heard, (std::vector<std::string>{"goals", "pass", "puzzle tasks", "shop tasks"}));
}

TEST_F(HealedCellTest, AFailureEndsTheRestOfTheChainQuietly) {
    std::vector<std::string> heard;
    ListenAtEveryStep(this, heard);
    // Subscribed after the noting listener of the same step, so "pass" is heard before the throw;
    // the two task steps are not reached.
    facts::OnCellHealed.Subscribe(Step::Pass, this,
                                  [](const facts::CellHealed&) { throw std::runtime_error("the pass is broken"); });
    EXPECT_NO_THROW(GoalManager::HealLandCell());
    EXPECT_EQ(heard, (std::vector<std::string>{"goals", "pass"}));
    EXPECT_TRUE(TakeErrors().empty());
}

} // namespace
