/*
 * Daily goals are matched against two real garden objects, a stone and an egg. For each pairing of
 * a named object and a category, the action is reported once for each object, and the goal's count
 * shows whether it matched.
 */
#include "garden/objects/meadow_test.h"
#include "progress/daily/daily_goal_definition.h"
#include "progress/daily/daily_goals_manager.h"

namespace {

using DailyGoalTargetsTest = MeadowTest;

// Builds an open goal without the goal tables. The count of 5 leaves room, so a single action
// shows as 1 and does not finish the goal.
Shared<DailyGoals> TapGoal(const std::string& prefabName, CategoryID category) {
    auto definition = MakeShared<DailyGoalDefinition>();
    definition->GoalID = prefabName + "/" + std::string(EnumName(category));
    definition->ObjectiveType = GameActionTypeID::Activate;
    definition->ObjectTargetPrefabName = prefabName;
    definition->ObjectTargetCategory = category;
    definition->Count = 5;
    return MakeShared<DailyGoals>(definition);
}

} // namespace

// A goal that names an object counts that object, and also whatever its category takes in.
TEST_F(DailyGoalTargetsTest, AGoalCountsItsNamedObjectOrItsCategory) {
    const Ref<DrawnObject> stone = Place("Stone_1_Root", {{0, 0}});
    const Ref<DrawnObject> egg = Place("GardenElf_008_Egg", {{2, 0}});
    ASSERT_TRUE(egg->HasCategory(CategoryID::Eggs));
    ASSERT_FALSE(stone->HasCategory(CategoryID::Eggs));

    struct Case {
        std::string prefabName;
        CategoryID category;
        int stoneCounts;
        int eggCounts;
    };
    // Name and category are alternatives. `Stone_1_Root` with `Eggs` counts both objects, one by
    // each rule. `Stone_2_Root` names neither, so its category decides: `Eggs` takes the egg,
    // `ANY` takes both and `NONE` takes nothing.
    for (const auto& [prefabName, category, stoneCounts, eggCounts] : {
             Case{"Stone_1_Root", CategoryID::NONE, 1, 0},
             Case{"Stone_2_Root", CategoryID::Eggs, 0, 1},
             Case{"Stone_1_Root", CategoryID::Eggs, 1, 1},
             Case{"Stone_2_Root", CategoryID::ANY, 1, 1},
             Case{"", CategoryID::Eggs, 0, 1},
             Case{"Stone_2_Root", CategoryID::NONE, 0, 0},
         }) {
        DailyGoalsManager& goals = DailyGoalsManager::Instance();
        goals.TodayGoals = {TapGoal(prefabName, category)};
        goals.GenericSatisfyOnce_GoalChecker(GameActionTypeID::Activate, stone);
        EXPECT_EQ(goals.TodayGoals.front()->TimesDoneSoFar, stoneCounts) << prefabName << " " << EnumName(category);
        // A fresh goal, or the stone's count would be carried into the egg's.
        goals.TodayGoals = {TapGoal(prefabName, category)};
        goals.GenericSatisfyOnce_GoalChecker(GameActionTypeID::Activate, egg);
        EXPECT_EQ(goals.TodayGoals.front()->TimesDoneSoFar, eggCounts) << prefabName << " " << EnumName(category);
    }
}
