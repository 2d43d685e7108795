/*
 * Defines placeholders for the chest manager's claim, timing, camp entry and save methods: each
 * reports through engine::Pending, and those with a result return a default value.
 */
#include "camp/daily_chests/qz_daily_chests_manager.h"

#include "engine/core/pending.h"

Task<> QzDailyChestsManager::OnEnterCamp(bool) {
    engine::Pending("camp: chests and alarm clocks");
    return {};
}

void QzDailyChestsManager::OnSave(const Shared<SaveData_PlayerData>&) {
    engine::Pending("camp: chests and alarm clocks");
}

void QzDailyChestsManager::OnLoad(const Shared<SaveData_PlayerData>&, int) {
    engine::Pending("camp: chests and alarm clocks");
}

std::string QzDailyChestsManager::TryClaimChest() {
    engine::Pending("camp: chests and alarm clocks");
    // An empty id, which callers already read as no chest being due.
    return {};
}

bool QzDailyChestsManager::IsDailyChestUnlocked() {
    engine::Pending("camp: chests and alarm clocks");
    // False, so the chest does not count as due.
    return {};
}

engine::TimeSpan QzDailyChestsManager::GetTimeUntilDailyChestUnlocked() {
    engine::Pending("camp: chests and alarm clocks");
    return {};
}

float QzDailyChestsManager::GetFractionOfTimeLeft() {
    engine::Pending("camp: chests and alarm clocks");
    // Zero, the same as right after a chest.
    return {};
}

bool QzDailyChestsManager::IsShowLight() {
    engine::Pending("camp: chests and alarm clocks");
    return {};
}
