#pragma once

#include "engine/prelude.h"

class Monster;

class SaveData_OwnedMonsters;

// Keeps the record of the creatures that the player owns.
class OwnedMonsterManager {
public:
    static bool ShouldSaveMonsterToNormalLevelFile(const Ref<Monster>& monster);
    // The live record, made empty when there is none.
    static Shared<SaveData_OwnedMonsters> GetSaveData();
};
