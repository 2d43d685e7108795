// The daily trade's row of the purchase delivery: its premium pass.

#include "economy/billing/delivery_rows.h"
#include "economy/billing/premium_currency_pack_definition.h"
#include "events/daily_trade/vuzi_ship_battle_pass_manager.h"

namespace {

using delivery::Pack, delivery::Stage;

Task<> BuyPass(Pack def) {
    co_await VuziShipBattlePassManager::Instance().PaySucessAction(def);
}

[[maybe_unused]] const bool kRow =
    delivery::AddRow({17, Stage::Route, "daily trade pass",
                      [](const Pack& def) { return def->IsVuziBattlePassPremiumPass(); }, BuyPass});

} // namespace
