// The jigsaw's rows of the purchase delivery: its pay pack, its lucky pack and its cycle pack.

#include "economy/billing/delivery_rows.h"
#include "economy/billing/premium_currency_pack_definition.h"
#include "events/jigsaw/activity_system_jigsaw.h"
#include "events/timed_packs.h"
#include "ui/hud/common_ui_system.h"

namespace {

using delivery::Pack, delivery::Stage;

// The pay pack and the lucky pack that pays pieces. Their purchase is kept by the delivery, which a store reports again
// after a kill, and not only by the panel's callback, which a kill loses: a pack is then not sold twice, and the next
// start offers the next lucky pack. The gem packs' row pays what they hold.
bool IsPayPack(const Pack& def) {
    return def->SaveID == "Jigsaw_Pack";
}

bool IsLuckyPack(const Pack& def) {
    return LuckyPackNumber(def->SaveID) > 0 && PaysReward(*def, "jigsaw");
}

void LayOutHudEntries() {
    if (const auto hud = CommonUISystem::Instance())
        hud->ShowOrHideJigsaw();
}

Task<> RecordPayPack(Pack) {
    ActivitySystem_Jigsaw::Instance().SaveExtraPayPack_Buy();
    LayOutHudEntries();
    co_return;
}

Task<> RecordLuckyPack(Pack def) {
    ActivitySystem_Jigsaw::Instance().SaveExtraPayPack2_Buy(LuckyPackNumber(def->SaveID));
    LayOutHudEntries();
    co_return;
}

Task<> BuyCyclePack(Pack def) {
    ActivitySystem_Jigsaw& jigsaw = ActivitySystem_Jigsaw::Instance();
    if (cycle_pack::IsPaidTurn(jigsaw.Config_CyclePack, jigsaw.Data_CyclePack.currentIndex, def->PayID()))
        jigsaw.ClaimReward(jigsaw.Data_CyclePack.currentIndex);
    co_await delivery::GiveRewardPacks(def);
}

[[maybe_unused]] const bool kRows[] = {
    delivery::AddRow({4, Stage::Offer, "jigsaw pay pack", IsPayPack, RecordPayPack}),
    delivery::AddRow({5, Stage::Offer, "jigsaw lucky pack", IsLuckyPack, RecordLuckyPack}),
    delivery::AddRow({25, Stage::Route, "jigsaw cycle pack", [](const Pack& def) { return def->IsJigsawCyclePack(); },
                      BuyCyclePack}),
};

} // namespace
