/*
 * Gives a set of GoalManager's methods bodies that do nothing but call engine::Pending with one
 * shared text. No argument is read, which is why the parameters have no names, and no goal, slot
 * or counter is changed. A program can hold only one definition of each method, so a working body
 * for the same signature has to replace the one here and not join it.
 */
#include "progress/goals/goal_manager.h"

#include "engine/core/pending.h"

void GoalManager::Init() {
    engine::Pending("progress: goals");
}

void GoalManager::LoadGoals() {
    engine::Pending("progress: goals");
}

void GoalManager::InitActiveGoalsWithSaveFileData(const std::string&) {
    engine::Pending("progress: goals");
}

// Leaves s_progressAllowedLock as it is, as does EnableGoalProgression below, so a pair of calls
// stays balanced.
void GoalManager::DisableGoalProgression() {
    engine::Pending("progress: goals");
}

void GoalManager::EnableGoalProgression() {
    engine::Pending("progress: goals");
}

void GoalManager::ResetCurrentGoals() {
    engine::Pending("progress: goals");
}

void GoalManager::ResetGoals(const std::string&) {
    engine::Pending("progress: goals");
}

void GoalManager::RefreshActiveGoals() {
    engine::Pending("progress: goals");
}

void GoalManager::SetLevelGoalsTextAndState(const std::vector<Shared<Goal>>&, const std::string&) {
    engine::Pending("progress: goals");
}

void GoalManager::HomeLoaded_RefreshHaveObjectGoals() {
    engine::Pending("progress: goals");
}

void GoalManager::FinishMatch3LevelOnce() {
    engine::Pending("progress: goals");
}

void GoalManager::ScoreUpdated() {
    engine::Pending("progress: goals");
}

void GoalManager::DragonPowerChanged() {
    engine::Pending("progress: goals");
}

void GoalManager::RodevorKilled() {
    engine::Pending("progress: goals");
}

void GoalManager::HaveObjects(const Ref<DrawnObject>&) {
    engine::Pending("progress: goals");
}

// The objects are not counted, so nothing here wins the level.
void GoalManager::CheckForLevelCompletion(const std::vector<Ref<DrawnObject>>&) {
    engine::Pending("progress: goals");
}

void GoalManager::HealLandCell() {
    engine::Pending("progress: goals");
}

void GoalManager::AllLandHealed() {
    engine::Pending("progress: goals");
}

void GoalManager::MatchOnDeadLand(const Ref<DrawnObject>&) {
    engine::Pending("progress: goals");
}
