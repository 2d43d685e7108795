/*
 * Reports three RewardPackItem methods as pending under "ui: rewards" and returns an empty value
 * from each: false, no items, no text.
 */
#include "ui/rewards/reward_pack_item.h"

#include "engine/core/pending.h"

bool RewardPackItem::IsCurrency() const {
    engine::Pending("ui: rewards");
    return {};
}

std::vector<RewardPackItem> RewardPackItem::StringToList(std::string_view, bool) {
    engine::Pending("ui: rewards");
    return {};
}

std::string RewardPackItem::ListToString(const std::vector<RewardPackItem>&) {
    engine::Pending("ui: rewards");
    return {};
}
