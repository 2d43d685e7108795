#pragma once

#include "core/containers/uber_dictionary.h"
#include "engine/prelude.h"

class LevelData;

// The level table.
class LevelDataManager {
public:
    static int TotalStarsEarned();

    static inline UberDictionary<std::string, Shared<LevelData>> LevelData_{"LevelData"};
};
