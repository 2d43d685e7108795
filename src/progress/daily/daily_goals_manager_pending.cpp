/*
 * Each function here consists of one call to engine::Pending with the same text; the action type
 * and amount passed in are not read.
 */
#include "progress/daily/daily_goals_manager.h"

#include "engine/core/pending.h"

void DailyGoalsManager::Init() {
    engine::Pending("progress: daily tasks");
}

void DailyGoalsManager::Reload() {
    engine::Pending("progress: daily tasks");
}

void DailyGoalsManager::RegistSpendAction(GameActionTypeID, int) {
    engine::Pending("progress: daily tasks");
}

void DailyGoalsManager::RegistActionSatisfyOnce(GameActionTypeID) {
    engine::Pending("progress: daily tasks");
}
