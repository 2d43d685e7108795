/*
 * Each method passes the same text to engine::Pending; the two questions then return a
 * value-initialised bool, which is false, so they report no paid card and nothing to collect.
 */
#include "economy/shops/premium_shop_system.h"

#include "engine/core/pending.h"

void PremiumShopSystem::ShowPanel(const std::string&) {
    engine::Pending("economy: shops");
}

void PremiumShopSystem::ForceReloadPermanentCardData() {
    engine::Pending("economy: shops");
}

void PremiumShopSystem::RefreshShowMainPanelTip() {
    engine::Pending("economy: shops");
}

bool PremiumShopSystem::CanCollectPermanentCardTodayInAll() const {
    engine::Pending("economy: shops");
    return {};
}

bool PremiumShopSystem::HasPaidPermanentCardInAll() const {
    engine::Pending("economy: shops");
    return {};
}
