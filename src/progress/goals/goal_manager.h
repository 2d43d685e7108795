#pragma once

#include "data/definitions/table_row.h"
#include "engine/prelude.h"
#include "progress/goals/game_action_type_id.h"

#include <array>
#include <span>
#include <string>
#include <vector>

class DrawnObject;
class ExcelRow;
class Goal;
enum class DataLoadStateID;

// Reads the goal sheets, counts what the player does towards the current level's goals, and fills their slots.
class GoalManager {
public:
    using Goals = std::vector<Shared<Goal>>;

    static constexpr std::array k_DataResourceFileName{"Goals", "Sidejob_Goals"};
    static constexpr int k_NONE = -1;

    // --- The sheets and the saves (goal_manager.cpp) ---

    static void Init();
    // From `ahead` where its tables are made into rows ahead, which takes them from the configuration, and the goals
    // made from them there where `MakersAhead` was given it; otherwise from copies, which leave them there.
    static void LoadGoals(TablesAhead* ahead = nullptr);
    static void LoadSheet(TablesAhead* ahead = nullptr);
    // Init, and then LoadGoals over several frames, a share of the rows at a time, as the game starts; `progress` is
    // the fraction of them that has been read.
    static void InitAndLoadGoalsInShares(DataLoadStateID& state, float& progress);
    // A row of an unknown level is passed over. `made` is the row's goal where it was made ahead, or what making it
    // threw, which is thrown here.
    static void LoadRowData(const ExcelRow& row, TablesAhead::MadeFromRow* made = nullptr);
    // What makes the goals of the sheets' rows with their rows ahead: a goal needs nothing but its row.
    static std::span<const TablesAhead::Maker> MakersAhead();

    // The current level's; empty without one.
    static Goals StarGoals();
    static Goals FogGoals();
    static Shared<Goal> GetPremiumLandGoal() { return FirstOfType(GameActionTypeID::PremiumLand); }
    static Shared<Goal> GetPremiumLandGoal2() { return FirstOfType(GameActionTypeID::PremiumLand2); }
    static Shared<Goal> GetPremiumLandGoal3() { return FirstOfType(GameActionTypeID::PremiumLand3); }
    static Shared<Goal> GetPremiumLandGoal4() { return FirstOfType(GameActionTypeID::PremiumLand4); }
    static Shared<Goal> GetPremiumLandGoal5() { return FirstOfType(GameActionTypeID::PremiumLand5); }

    // A home's goals are never reset.
    static void ResetCurrentGoals();
    static void ResetGoals(const std::string& levelID);
    // These work from the level's save. The first leaves a level that already has active goals alone.
    static void InitActiveGoalsWithSaveFileData(const std::string& levelID);
    // Starts reading the level's saved goals on a worker, for the next of these to take if the save is the same then.
    static void ReadSavedGoalsAhead(const std::string& levelID);
    static void InitGoalsComplete(const std::string& levelID);
    static void GoalResetForElvesTower(const std::string& levelID);

    // --- Counting (goal_manager_progress.cpp) ---

    // False while one level is being replaced by another, and once a won level has begun to heal itself.
    static bool ProgressAllowed();
    static void DisableGoalProgression();
    static void EnableGoalProgression();

    static void PrefabBasedGoalAction(GameActionTypeID type, const Ref<DrawnObject>& target);
    static void PrefabBasedGoalAction(const Goals& goals, GameActionTypeID type, const Ref<DrawnObject>& target);
    static void CategoryBasedGoalAction(GameActionTypeID type, const Ref<DrawnObject>& target);
    static void CategoryBasedGoalAction(const Goals& goals, GameActionTypeID type, const Ref<DrawnObject>& target);
    static void GenericSatisfyOnce_GoalChecker(const Goals& goals, GameActionTypeID type);
    static void HaveHealedLandTotal(const Goals& goals);

    // What does not come through the action hub
    static void HealLandCell();
    static void AllLandHealed();
    static void MatchOnDeadLand(const Ref<DrawnObject>& obj);
    static void RodevorKilled();
    static void SpendWeekendEnergyOne();
    static void SideJobFogKeySpendOne();
    static void FinishMatch3LevelOnce();
    static void ScoreUpdated();
    static void DragonPowerChanged();
    static void HaveObjects(const Ref<DrawnObject>& obj);
    static void HomeLoaded_RefreshHaveObjectGoals();
    static void RefreshActiveGoals() { HaveHealedLandTotal(StarGoals()); }
    static void CheckForLevelCompletion(const std::vector<Ref<DrawnObject>>& completionObjects);

    // --- The HUD (goal_manager_hud.cpp). An index without a slot or a goal is ignored. ---

    static bool VerifyGoalIndex(int index);
    static void SetLevelGoalsTextAndState(const Goals& goals, const std::string& levelIDRequestedBy);
    static void SetGoalButtonState(int index, const Shared<Goal>& goal);
    // Leaves the panel hidden, for the caller to open.
    static void SetGoalInfoPanelTextAndState(int index);

    // Of every level, in the order of the sheets.
    static inline Goals AllGoals;
    // Progress counts while it is not negative.
    static inline int s_progressAllowedLock = 0;

private:
    static void AddGoalToLevelData(const Shared<Goal>& goal);
    static Shared<Goal> FirstOfType(GameActionTypeID type);
};
