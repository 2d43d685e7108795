// The weekend's rows of the purchase delivery: its pass, its lands and its two packs.

#include "economy/billing/delivery_rows.h"
#include "economy/billing/premium_currency_pack_definition.h"
#include "events/weekend/activity_system_weekend.h"

namespace {

using delivery::Pack, delivery::Stage;

Task<> BuyPass(Pack) {
    ActivitySystem_Weekend::Instance().BuyGoldPassCallBack();
    co_return;
}

Task<> BuyLand(Pack def) {
    ActivitySystem_Weekend::Instance().BuyPremiumLandCallBack(def->SaveID);
    co_return;
}

[[maybe_unused]] const bool kRows[] = {
    delivery::AddRow({10, Stage::Route, "weekend pass", [](const Pack& def) { return def->IsWeekendPass(); }, BuyPass}),
    delivery::AddRow(
        {14, Stage::Route, "weekend land", [](const Pack& def) { return def->IsWeekendPremiumLand(); }, BuyLand}),
    // Both packs carry their rewards as they are, meant for the map where they are sold.
    delivery::AddRow({27, Stage::Route, "weekend packs",
                      [](const Pack& def) {
                          return (def->IsWeekendMergePack() || def->IsWeekendSpecialPack()) &&
                                 !def->RewardPackList.empty();
                      },
                      delivery::GiveRewardPacks}),
};

} // namespace
