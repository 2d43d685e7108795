// What the battle pass hears of the game.

#include "events/battle_pass/battle_pass_activity.h"
#include "game/facts/garden_facts.h"
#include "progress/goals/game_action_type_id.h"

namespace {

using Action = GameActionTypeID;

// Both this listener and the one for a killed Rodevor reach the same checker, and only the action
// passed tells the two goals apart.
void CountAllLandHealed(const facts::AllLandHealed&) {
    BattlePassActivity::Instance().GenericSatisfyOnce_GoalChecker(Action::HealAllLand);
}

// Here alone does the fact bring data along: the matched object.
void CountMatchOnDeadLand(const facts::MatchedOnDeadLand& matched) {
    BattlePassActivity::Instance().MatchOnDeadLand(matched.object);
}

void CountRodevorKilled(const facts::RodevorKilled&) {
    BattlePassActivity::Instance().GenericSatisfyOnce_GoalChecker(Action::KillRodevors);
}

// The comma expression makes the four subscriptions during static initialization and ends in true.
[[maybe_unused]] const bool kListens =
    (facts::OnCellHealed.Subscribe(
         facts::CellHealedStep::Pass, +[](const facts::CellHealed&) { BattlePassActivity::Instance().HealLandCell(); }),
     facts::OnAllLandHealed.Subscribe(&CountAllLandHealed), facts::OnMatchedOnDeadLand.Subscribe(&CountMatchOnDeadLand),
     facts::OnRodevorKilled.Subscribe(&CountRodevorKilled), true);

} // namespace
