/*
 * Hands each method to engine::Pending under one shared label; IsAnyShopShowing answers false once
 * that call returns.
 */
#include "economy/shops/uber_shop_system.h"

#include "engine/core/pending.h"

void UberShopSystem::OpenUberShop() {
    engine::Pending("economy: uber shop system");
}

void UberShopSystem::RefreshUberShop() {
    engine::Pending("economy: uber shop system");
}

bool UberShopSystem::IsAnyShopShowing() const {
    engine::Pending("economy: uber shop system");
    return {};
}
