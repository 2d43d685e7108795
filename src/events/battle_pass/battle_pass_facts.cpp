// What the battle pass hears of the game.

#include "events/battle_pass/battle_pass_activity.h"
#include "game/facts/garden_facts.h"

namespace {

[[maybe_unused]] const bool kListens =
    (facts::OnCellHealed.Subscribe(
         facts::CellHealedStep::Pass, +[](const facts::CellHealed&) { BattlePassActivity::Instance().HealLandCell(); }),
     true);

} // namespace
