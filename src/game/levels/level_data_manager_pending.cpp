/*
 * Gives the level table's load, tally and query functions bodies that report to engine::Pending
 * under one shared label. The bodies themselves leave the map and the star totals untouched, and
 * the queries return value-initialised results.
 */
#include "game/levels/level_data_manager.h"

#include "engine/core/pending.h"

void LevelDataManager::LoadLevelData() {
    engine::Pending("game: levels");
}

void LevelDataManager::LoadSheet() {
    engine::Pending("game: levels");
}

void LevelDataManager::ReloadFromSave() {
    engine::Pending("game: levels");
}

void LevelDataManager::ReTallyNumStarsEarned() {
    engine::Pending("game: levels");
}

void LevelDataManager::ReLoadFromSaveTallyNumStarsEarned() {
    engine::Pending("game: levels");
}

int LevelDataManager::GetNumLevelsWon() {
    engine::Pending("game: levels");
    // Empty braces make this 0, whatever the rows hold.
    return {};
}

int LevelDataManager::GetTotalDragonPowerInAllCamps() {
    engine::Pending("game: levels");
    return {};
}

std::string LevelDataManager::GetIdOfBestHome() {
    engine::Pending("game: levels");
    // An empty id, so a caller should not assume that it names a home.
    return {};
}

int LevelDataManager::GetBestHomeDiscount() {
    engine::Pending("game: levels");
    return {};
}

int LevelDataManager::GetNumPickAndChooseRewardsAllowed() {
    engine::Pending("game: levels");
    return {};
}
