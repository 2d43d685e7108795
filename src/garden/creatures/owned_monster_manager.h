#pragma once

#include "engine/prelude.h"

class SaveData_DrawnObject;
enum class MonsterTypeID;

class Monster;

class SaveData_OwnedMonsters;

// Keeps the record of the creatures that the player owns.
class OwnedMonsterManager {
public:
    static void Init(const Shared<SaveData_OwnedMonsters>& data);
    static void UpdateAllOwnedMonsterDataFromCurrentLevel();
    // Sends a visiting creature home.
    static Task<> UnSummon(Ref<Monster> monster);
    static bool ShouldSaveMonsterToNormalLevelFile(const Ref<Monster>& monster);
    // The live record, made empty when there is none.
    static Shared<SaveData_OwnedMonsters> GetSaveData();

    static std::vector<Shared<SaveData_DrawnObject>> GetMonstersWithCurrentLevel(const std::string& levelID);
    static std::vector<Shared<SaveData_DrawnObject>> GetHomeMonstersWithPortalsTraval();
    static Shared<SaveData_DrawnObject> GetMonsterOfTypeFromHomeArea(MonsterTypeID type, bool allowMonstersThatAreCarryingSomething);
};
