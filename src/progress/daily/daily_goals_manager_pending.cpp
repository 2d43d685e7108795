#include "progress/daily/daily_goals_manager.h"

#include "engine/core/pending.h"

void DailyGoalsManager::RegistActionSatisfyOnce(GameActionTypeID) {
    engine::Pending("progress: daily goals");
}
