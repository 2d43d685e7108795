/*
 * Keeps a pack's flags in step between its owner's fields and the store, and builds the contents
 * and panel data of offers. Questions and saves alike go through Load, so stored values are read
 * before they are used or overwritten; Reset alone skips that read. Fields and keys are each
 * optional, so one class serves packs that remember different things.
 */
#include "events/timed_packs.h"

#include "economy/billing/premium_currency_pack_definition.h"
#include "engine/values/strings.h"
#include "events/event_shop/event_shop_panel_data.h"

#include <algorithm>
#include <array>
#include <utility>

RewardPackContainer PackOf(std::vector<RewardPack> rewards) {
    RewardPackContainer container("", "");
    // `rewards` is this function's own copy, so its elements can be moved out.
    for (RewardPack& reward : rewards)
        container.AddReward(std::move(reward));
    return container;
}

int LuckyPackNumber(const std::string& saveID) {
    const auto found = std::ranges::find(kLuckyPackSaveIDs, saveID);
    return found == kLuckyPackSaveIDs.end() ? 0 : static_cast<int>(found - kLuckyPackSaveIDs.begin()) + 1;
}

bool PaysReward(const PremiumCurrencyPackDefinition& pack, std::string_view name) {
    const std::string wanted = engine::ToLower(name);
    return std::ranges::any_of(pack.Gifts(),
                               [&](const GiftReward& gift) { return engine::ToLower(gift.name) == wanted; });
}

void PackFlags::Load() const {
    // Turned on before the reads, through the owner's reference, so another PackFlags over the
    // same owner does not read the store again.
    if (std::exchange(hasLoadData_, true))
        return;
    if (fields_.hasAutoShow && keys_.autoShow)
        *fields_.hasAutoShow = keys_.autoShow->Get();
    if (fields_.hasBuy && keys_.buy)
        *fields_.hasBuy = keys_.buy->Get();
    if (fields_.lastBuyIndex && keys_.lastBuyIndex)
        *fields_.lastBuyIndex = keys_.lastBuyIndex->Get();
}

bool PackFlags::Bought() const {
    Load();
    return fields_.hasBuy && *fields_.hasBuy;
}

bool PackFlags::CanAutoShow() const {
    Load();
    // With a buy key the purchase does not count here, and the auto-show flag alone decides.
    const bool boughtInThisRun = !keys_.buy && Bought();
    return fields_.hasAutoShow && !*fields_.hasAutoShow && !boughtInThisRun;
}

void PackFlags::SaveAutoShow() const {
    Set(fields_.hasAutoShow, keys_.autoShow, true);
}

void PackFlags::SaveBuy() const {
    Set(fields_.hasBuy, keys_.buy, true);
}

void PackFlags::SaveBuy(int number) const {
    Load();
    if (fields_.lastBuyIndex)
        *fields_.lastBuyIndex = number;
    if (keys_.lastBuyIndex)
        keys_.lastBuyIndex->Set(number);
    // Clearing this flag lets CanAutoShow answer yes for the next pack, though the buy flag is set
    // just below.
    Set(fields_.hasAutoShow, keys_.autoShow, false);
    SaveBuy();
}

int PackFlags::NextNumber(int most) const {
    Load();
    const int last = fields_.lastBuyIndex ? *fields_.lastBuyIndex : 0;
    // With `most` 6, a last purchase of 2 offers 3, and a last purchase of 6 offers 6 again.
    // Nothing bought yet offers 1.
    return last < 1 ? 1 : std::min(last + 1, most);
}

void PackFlags::Reset() const {
    // Set first, so that the Load inside Set does not fetch the old run's values.
    hasLoadData_ = true;
    Set(fields_.hasAutoShow, keys_.autoShow, false);
    Set(fields_.hasBuy, keys_.buy, false);
    if (fields_.lastBuyIndex)
        *fields_.lastBuyIndex = 0;
    if (keys_.lastBuyIndex)
        keys_.lastBuyIndex->Set(0);
}

void PackFlags::Set(bool* field, const StoredFlag* key, bool value) const {
    Load();
    if (field)
        *field = value;
    if (key)
        key->Set(value);
}

namespace three_add_one {

RewardPackContainer Container(const std::string& nest, const std::string& currency, const Part& part) {
    return PackOf({{nest, part.nests}, {"gems", part.gems}, {currency, part.currency}});
}

Shared<UIPanelDataBase> PanelData(const std::string& asset, Wording title, Wording desc, engine::DateTimeOffset end,
                                  const RewardPackContainer& part1, const RewardPackContainer& part2,
                                  const RewardPackContainer& part3, const std::function<void()>& bought) {
    // The discount labels are the purchase ids, as the offer has always shown them.
    const std::array<std::string, 4> ids{"es_3+1_1", "es_3+1_2", "es_3+1_3", "es_3+1_All"};
    // The four ids, numbers and callbacks run in parallel: entries one to three belong to the
    // parts, the fourth to the whole set.
    return MakeShared<UIPanelData_ThreeAddOnePack>(asset, std::move(title), std::move(desc), end,
                                                   std::array{part1, part2, part3}, ids, std::array{210, 211, 212, 213},
                                                   ids, std::array{bought, bought, bought, bought});
}

} // namespace three_add_one
