#pragma once

#include "engine/prelude.h"

class SaveData_OwnedMonsters;

// Keeps the record of the creatures that the player owns.
class OwnedMonsterManager {
public:
    // The live record, made empty when there is none.
    static Shared<SaveData_OwnedMonsters> GetSaveData();
};
