#pragma once

#include "engine/prelude.h"

class SaveData_LevelStats;

// One row of the level table, with the player's tallies for that level.
class LevelData : public engine::SharedObject {
public:
    // The levels that completing this one unlocks.
    std::vector<std::string> UnlockIDs() const;
    Shared<SaveData_LevelStats> GetSaveDataObject();

    bool IsAHomeArea = false;
};
