#pragma once

#include "engine/prelude.h"

class LevelData;
class SaveData_HomeStats;
class SaveData_Level;

// The garden level being played.
class Level : public engine::SharedObject {
public:
    Shared<SaveData_Level> GetSaveDataObject();
    // Null for a level that is not a home area.
    Shared<SaveData_HomeStats> GetHomeStatsSaveDataObject();

    static inline bool UnlockedAnyCamps = false;

    std::string ID;
    Shared<LevelData> Data;
    // Set once the level is wholly built; until then it is never saved.
    bool LoadComplete = false;
};
