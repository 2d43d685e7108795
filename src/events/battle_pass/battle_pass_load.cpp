// The battle pass reads its table two steps ahead of the player's game data, since that takes most of a frame, starts
// with the player's game data, and reloads with the creatures after a restored save.

#include "events/battle_pass/battle_pass_activity.h"
#include "events/battle_pass/competition_season.h"
#include "game/load_rows.h"

namespace {

void Start() {
    CompetitionSeason::Instance().UpdateSeason();
    BattlePassActivity::Instance().InitGameAction();
    BattlePassActivity::Instance().Initialize();
}

// The season first, as at the start: a restored record of this month must not read as one of a month gone by.
void Reload() {
    CompetitionSeason::Instance().UpdateSeason();
    BattlePassActivity::Instance().ReLoadGameFromSave();
}

[[maybe_unused]] const bool kRows[] = {
    load_rows::Add({load_rows::Sequence::Load, load_rows::kTablesStep, 10, BattlePassActivity::LoadBattlePassConfig}),
    load_rows::Add({load_rows::Sequence::Load, load_rows::kPlayerGameDataStep, 10, Start}),
    load_rows::Add({load_rows::Sequence::Reload, load_rows::kCreaturesStep, 10, Reload}),
};

} // namespace
