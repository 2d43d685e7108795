#include "progress/goals/goal_manager.h"

#include "engine/core/pending.h"

void GoalManager::DragonPowerChanged() {
    engine::Pending("progress: goals");
}

void GoalManager::HaveObjects(const Ref<DrawnObject>&) {
    engine::Pending("progress: goals");
}

void GoalManager::CheckForLevelCompletion(const std::vector<Ref<DrawnObject>>&) {
    engine::Pending("progress: goals");
}
