// After a restored save the daily trade forgets the elves it had replaced and reads its state again, first of the
// features.

#include "events/daily_trade/vuzi_ship_battle_pass_manager.h"
#include "game/load_rows.h"

namespace {

void Reload() {
    VuziShipBattlePassManager::Instance().ResetElfReplaceData();
    VuziShipBattlePassManager::Instance().ReInfo();
}

[[maybe_unused]] const bool kRow = load_rows::Add({load_rows::Sequence::Reload, load_rows::kFeaturesStep, 10, Reload});

} // namespace
