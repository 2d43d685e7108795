#include "game/levels/level_data.h"

#include "engine/core/pending.h"

std::vector<std::string> LevelData::UnlockIDs() const {
    engine::Pending("game: levels");
    return {};
}

Shared<SaveData_LevelStats> LevelData::GetSaveDataObject() {
    engine::Pending("game: levels");
    return {};
}
