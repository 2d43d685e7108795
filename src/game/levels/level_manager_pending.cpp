/*
 * Defines the same LevelManager methods as level_manager.cpp, but each body only calls
 * engine::Pending and then returns an empty value or nothing, so a program can link one of the two
 * files but not both.
 */
#include "game/levels/level_manager.h"

#include "engine/core/pending.h"

bool LevelManager::CheckLevelAvailable(const std::string&) const {
    engine::Pending("game: levels");
    // The empty braces give false here, so no level counts as available.
    return {};
}

bool LevelManager::EnterLevelAndChargeEnergy(const std::string&) {
    engine::Pending("game: levels");
    return {};
}

void LevelManager::RefreshUnlockLevelData() {
    engine::Pending("game: levels");
}

int LevelManager::TryGetUnLockMaxLevel() {
    engine::Pending("game: levels");
    return {};
}

Shared<LevelData> LevelManager::GetActiveLevelData(int) {
    engine::Pending("game: levels");
    return {};
}

// The output parameter is not written, so the caller's earlier value stays in it.
bool LevelManager::TryGetNormalLevelLevelData(int, Shared<LevelData>&) const {
    engine::Pending("game: levels");
    return {};
}

int LevelManager::GetDisplayStarsNum(const Shared<LevelData>&) const {
    engine::Pending("game: levels");
    return {};
}

int LevelManager::GetLastEnterLevelIndex() const {
    engine::Pending("game: levels");
    return {};
}

void LevelManager::SetLastEnterLevelIndex(int) {
    engine::Pending("game: levels");
}

int LevelManager::GetLastEnterMaxcanPlayLevelIndex() const {
    engine::Pending("game: levels");
    return {};
}

void LevelManager::SetLastEnterMaxCanPlayLevelIndex(int) {
    engine::Pending("game: levels");
}

// Changes none of the unlock bounds.
void LevelManager::NoteUnlocked(int, const Shared<LevelData>&) {
    engine::Pending("game: levels");
}
