#pragma once

#include "engine/prelude.h"

class DrawnObject;
class Goal;

// Counts progress towards the goals of the level.
class GoalManager {
public:
    static void Init();
    static void LoadGoals();
    static void InitActiveGoalsWithSaveFileData(const std::string& levelID);
    static void DisableGoalProgression();
    static void EnableGoalProgression();
    static void ResetCurrentGoals();
    static void ResetGoals(const std::string& levelID);
    static void RefreshActiveGoals();
    static void SetLevelGoalsTextAndState(const std::vector<Shared<Goal>>& goals, const std::string& levelID);
    static void HomeLoaded_RefreshHaveObjectGoals();
    static void FinishMatch3LevelOnce();
    static void ScoreUpdated();
    static void DragonPowerChanged();
    static void RodevorKilled();
    static void HaveObjects(const Ref<DrawnObject>& obj);
    static void CheckForLevelCompletion(const std::vector<Ref<DrawnObject>>& completionObjects);

    static void HealLandCell();
    static void AllLandHealed();
    static void MatchOnDeadLand(const Ref<DrawnObject>& obj);
};
