#include "game/levels/level_data_manager.h"

#include "engine/core/pending.h"

int LevelDataManager::TotalStarsEarned() {
    engine::Pending("game: levels");
    return {};
}
