// The jigsaw's row of the purchase delivery: its cycle pack.

#include "economy/billing/delivery_rows.h"
#include "economy/billing/premium_currency_pack_definition.h"
#include "events/jigsaw/activity_system_jigsaw.h"

namespace {

using delivery::Pack, delivery::Stage;

Task<> BuyCyclePack(Pack def) {
    ActivitySystem_Jigsaw& jigsaw = ActivitySystem_Jigsaw::Instance();
    jigsaw.ClaimReward(jigsaw.Data_CyclePack.currentIndex);
    co_await delivery::GiveRewardPacks(def);
}

[[maybe_unused]] const bool kRow = delivery::AddRow(
    {25, Stage::Route, "jigsaw cycle pack", [](const Pack& def) { return def->IsJigsawCyclePack(); }, BuyCyclePack});

} // namespace
