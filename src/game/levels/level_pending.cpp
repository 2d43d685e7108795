#include "game/levels/level.h"

#include "engine/core/pending.h"

Shared<SaveData_Level> Level::GetSaveDataObject() {
    engine::Pending("game: levels");
    return {};
}

Shared<SaveData_HomeStats> Level::GetHomeStatsSaveDataObject() {
    engine::Pending("game: levels");
    return {};
}
