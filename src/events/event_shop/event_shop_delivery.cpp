// The event shop's rows of the purchase delivery: its progress pass and its cycle pack.

#include "economy/billing/delivery_rows.h"
#include "economy/billing/premium_currency_pack_definition.h"
#include "events/event_shop/activity_system_event_shop.h"

namespace {

using delivery::Pack, delivery::Stage;

Task<> BuyProgressPass(Pack) {
    ActivitySystem_EventShop::Instance().BuyProgressPass();
    co_return;
}

Task<> BuyCyclePack(Pack def) {
    ActivitySystem_EventShop& shop = ActivitySystem_EventShop::Instance();
    shop.ClaimReward(shop.Data_CyclePack.currentIndex);
    co_await delivery::GiveRewardPacks(def);
}

[[maybe_unused]] const bool kRows[] = {
    delivery::AddRow({13, Stage::Route, "event shop progress pass",
                      [](const Pack& def) { return def->IsEventShopProgressPass(); }, BuyProgressPass}),
    delivery::AddRow({26, Stage::Route, "event shop cycle pack",
                      [](const Pack& def) { return def->IsEventShopCyclePack(); }, BuyCyclePack}),
};

} // namespace
