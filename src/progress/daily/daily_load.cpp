// The daily features start in the events' step of the load, and the daily orders beside the piggy bank; after a
// restored save the daily goals reload with the levels and the sign-in with the other features.

#include "game/load_rows.h"
#include "progress/daily/daily_goal_definition.h"
#include "progress/daily/daily_goals_manager.h"
#include "progress/daily/daily_task_order_system.h"
#include "progress/daily/sign_in_activity.h"

namespace {

using load_rows::Sequence;

void StartSignIn() {
    SignInActivity::Instance().InitActivity();
}

void StartDailyGoals() {
    DailyGoalDefinition::LoadDailyGoalsConfig();
    DailyGoalsManager::Init();
}

[[maybe_unused]] const bool kRows[] = {
    load_rows::Add({Sequence::Load, load_rows::kEventsStep, 20, StartSignIn}),
    load_rows::Add({Sequence::Load, load_rows::kEventsStep, 30, StartDailyGoals}),
    load_rows::Add(
        {Sequence::Load, load_rows::kAfterEventsStep, 20, [] { DailyTaskOrderSystem::Instance().InitSystem(); }}),
    load_rows::Add({Sequence::Reload, load_rows::kLevelsAndGoalsStep, 10, DailyGoalsManager::Reload}),
    load_rows::Add({Sequence::Reload, load_rows::kFeaturesStep, 30, StartSignIn}),
};

} // namespace
