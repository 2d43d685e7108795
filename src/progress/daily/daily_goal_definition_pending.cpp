/*
 * Here LoadDailyGoalsConfig only calls engine::Pending with a label.
 */
#include "progress/daily/daily_goal_definition.h"

#include "engine/core/pending.h"

void DailyGoalDefinition::LoadDailyGoalsConfig() {
    engine::Pending("progress: daily tasks");
}
