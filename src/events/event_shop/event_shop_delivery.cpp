// The event shop's rows of the purchase delivery: its lucky pack, its progress pass and its cycle pack.

#include "economy/billing/delivery_rows.h"
#include "economy/billing/premium_currency_pack_definition.h"
#include "events/event_shop/activity_system_event_shop.h"
#include "events/timed_packs.h"
#include "ui/hud/common_ui_system.h"

namespace {

using delivery::Pack, delivery::Stage;

// The lucky pack that pays the shop's tokens. Its purchase is kept by the delivery, which a store reports again after
// a kill, and not only by the panel's callback, which a kill loses: the same pack is then not sold twice, and the next
// start offers the next one. The gem packs' row pays what it holds.
bool IsLuckyPack(const Pack& def) {
    return LuckyPackNumber(def->SaveID) > 0 && PaysReward(*def, "EventCoin");
}

Task<> RecordLuckyPack(Pack def) {
    ActivitySystem_EventShop::Instance().SaveExtraPayPack_Buy(LuckyPackNumber(def->SaveID));
    if (const auto hud = CommonUISystem::Instance())
        hud->ShowOrHideEventShop();
    co_return;
}

Task<> BuyProgressPass(Pack) {
    ActivitySystem_EventShop::Instance().BuyProgressPass();
    co_return;
}

Task<> BuyCyclePack(Pack def) {
    ActivitySystem_EventShop& shop = ActivitySystem_EventShop::Instance();
    if (cycle_pack::IsPaidTurn(shop.Config_CyclePack, shop.Data_CyclePack.currentIndex, def->PayID()))
        shop.ClaimReward(shop.Data_CyclePack.currentIndex);
    co_await delivery::GiveRewardPacks(def);
}

[[maybe_unused]] const bool kRows[] = {
    delivery::AddRow({3, Stage::Offer, "event shop lucky pack", IsLuckyPack, RecordLuckyPack}),
    delivery::AddRow({13, Stage::Route, "event shop progress pass",
                      [](const Pack& def) { return def->IsEventShopProgressPass(); }, BuyProgressPass}),
    delivery::AddRow({26, Stage::Route, "event shop cycle pack",
                      [](const Pack& def) { return def->IsEventShopCyclePack(); }, BuyCyclePack}),
};

} // namespace
