// The mushroom event's row of the purchase delivery: its gold pass.

#include "economy/billing/delivery_rows.h"
#include "economy/billing/premium_currency_pack_definition.h"
#include "events/points/activity_system_mushroom.h"

namespace {

using delivery::Pack, delivery::Stage;

Task<> BuyPass(Pack) {
    ActivitySystem_Mushroom::Instance().BuyGoldPassCallBack();
    co_return;
}

[[maybe_unused]] const bool kRow =
    delivery::AddRow({12, Stage::Route, "mushroom pass", [](const Pack& def) { return def->IsMushroom(); }, BuyPass});

} // namespace
