#include "economy/shop_bookkeeping.h"

#include "engine/core/pending.h"

Shared<SaveData_Shop> ShopSaveManager::GetSaveDataObject() {
    engine::Pending("economy: shop bookkeeping");
    return {};
}

void ShopSaveManager::InitFromSaveData(const Shared<SaveData_Shop>&) {
    engine::Pending("economy: shop bookkeeping");
}

Shared<SaveData_PermaCostIncs> PermaCostIncManager::GetSaveDataObject() {
    engine::Pending("economy: shop bookkeeping");
    return {};
}

void PermaCostIncManager::InitFromSaveData(const Shared<SaveData_PermaCostIncs>&) {
    engine::Pending("economy: shop bookkeeping");
}
