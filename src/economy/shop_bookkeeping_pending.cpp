/*
 * Each method here passes one label to engine::Pending and makes no use of its arguments. Where
 * control comes back from that call, a method with a result returns a value-initialised one, so a
 * caller has to cope with an empty Shared, with false for the unlock and purchase questions, and
 * with 0 for a cost increment.
 */
#include "economy/shop_bookkeeping.h"

#include "engine/core/pending.h"

Shared<SaveData_Shop> ShopSaveManager::GetSaveDataObject() {
    engine::Pending("economy: shop bookkeeping");
    return {};
}

void ShopSaveManager::InitFromSaveData(const Shared<SaveData_Shop>&) {
    engine::Pending("economy: shop bookkeeping");
}

bool ShopSaveManager::DidPlayerActivateUnlock(const std::string&) {
    engine::Pending("economy: shop bookkeeping");
    return {};
}

bool ShopSaveManager::DidPurchaseStarterPack() {
    engine::Pending("economy: shop bookkeeping");
    return {};
}

bool ShopSaveManager::HasPurchasedTimedBundleChest(const std::string&) {
    engine::Pending("economy: shop bookkeeping");
    return {};
}

Shared<SaveData_TimedShopEntry>
ShopSaveManager::GetSaveDataForTimedShopDefinition(const TimedShopMenu_ItemDefinition&) {
    engine::Pending("economy: shop bookkeeping");
    return {};
}

Shared<SaveData_PermaCostIncs> PermaCostIncManager::GetSaveDataObject() {
    engine::Pending("economy: shop bookkeeping");
    return {};
}

void PermaCostIncManager::InitFromSaveData(const Shared<SaveData_PermaCostIncs>&) {
    engine::Pending("economy: shop bookkeeping");
}

int PermaCostIncManager::GetIncrementValue(const std::string&) {
    engine::Pending("economy: shop bookkeeping");
    return {};
}
