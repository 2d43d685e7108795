/*
 * Each method passes the same message to engine::Pending and does nothing else itself: arguments
 * are ignored, and no booster is loaded, added, counted or spent here. The methods with a result
 * then return an empty value, so callers must cope with that.
 */
#include "match3/bridge/match3_item_manager.h"

#include "engine/core/pending.h"

void Match3ItemManager::LoadData() {
    engine::Pending("match3: lives, boosters and rewards");
}

void Match3ItemManager::ReloadAction() {
    engine::Pending("match3: lives, boosters and rewards");
}

void Match3ItemManager::AddItem(match3::PropsType, int) {
    engine::Pending("match3: lives, boosters and rewards");
}

void Match3ItemManager::AddItems(const std::vector<match3::PropsType>&) {
    engine::Pending("match3: lives, boosters and rewards");
}

void Match3ItemManager::AddInfiniteTime(match3::PropsType, int) {
    engine::Pending("match3: lives, boosters and rewards");
}

std::vector<match3::PropsType> Match3ItemManager::AddRandomItems(int) {
    engine::Pending("match3: lives, boosters and rewards");
    return {};
}

int Match3ItemManager::GetItemNum(match3::PropsType) const {
    engine::Pending("match3: lives, boosters and rewards");
    // The empty braces make an int of 0, so no booster kind counts as owned.
    return {};
}

void Match3ItemManager::UseItem(match3::PropsType) {
    engine::Pending("match3: lives, boosters and rewards");
}

void Match3ItemManager::SaveHasShowUnlock(match3::PropsType) {
    engine::Pending("match3: lives, boosters and rewards");
}
