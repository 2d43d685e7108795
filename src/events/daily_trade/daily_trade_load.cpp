// The daily trade has its stored pass read ahead of the home's entry, which starts it. After a restored save it
// forgets the elves it had replaced and reads its state again, first of the features, with its deals and quest pool
// read from the configuration meanwhile, from the step that restores the ship's daily quest on.

#include "events/daily_trade/vuzi_ship_battle_pass_manager.h"
#include "game/load_rows.h"

namespace {

void Reload() {
    VuziShipBattlePassManager::Instance().ResetElfReplaceData();
    VuziShipBattlePassManager::Instance().ReInfo();
}

[[maybe_unused]] const bool kRows[] = {
    load_rows::Add({load_rows::Sequence::Load, load_rows::kEventsStep, 40, VuziShipBattlePassManager::ReadSaveAhead}),
    load_rows::Add(
        {load_rows::Sequence::Reload, load_rows::kDailyQuestStep, 20, VuziShipBattlePassManager::ReadConfigAhead}),
    load_rows::Add({load_rows::Sequence::Reload, load_rows::kFeaturesStep, 10, Reload}),
};

} // namespace
