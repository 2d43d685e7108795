#pragma once

#include "engine/prelude.h"

class Monster;
class SaveData_DrawnObject;
class SaveData_Monster;
class SaveData_OwnedMonsters;
enum class MonsterTypeID;

// Keeps the player's creatures in one record of their own, apart from any level's save, so that one that travels is
// rebuilt wherever it stays. Until `Init`, every operation does nothing.
class OwnedMonsterManager {
public:
    using Records = std::vector<Shared<SaveData_DrawnObject>>;

    static constexpr float k_unSummonTime = 5;

    static void Init(const Shared<SaveData_OwnedMonsters>& data);
    // The live record, made empty when there is none.
    static Shared<SaveData_OwnedMonsters> GetSaveData();

    static bool MonsterBelongsInOwnedList(const Ref<Monster>& monster);
    static bool ShouldSaveMonsterToNormalLevelFile(const Ref<Monster>& monster);
    static void TryAddMonster(const Ref<Monster>& monster);
    static void TryRemoveMonster(const Ref<Monster>& monster);
    static void UpdateMonsterData(const Ref<Monster>& monsterToUpdate);
    static void UpdateAllOwnedMonsterDataFromCurrentLevel();
    // Does the same, and gives a copy of the whole record, for a save whose text is written on a worker while the game
    // goes on: the copy shares the records just made from the board with the live record, which never changes one in
    // place but gives a creature a copy of its own to change. Null, with the update made all the same, when a
    // creature's record was not made now (one away, or on its way home).
    static Shared<SaveData_OwnedMonsters> UpdateFromCurrentLevelForSave();

    static int GetOwnedMonstersCount();
    static Records GetMonstersWithHomeLevel(const std::string& levelId);
    static Records GetMonstersWithCurrentLevel(const std::string& levelId);
    // Those of the home garden that are away.
    static Records GetHomeMonstersWithPortalsTraval();
    // One at random, or none.
    static Shared<SaveData_DrawnObject> GetMonsterOfTypeFromHomeArea(MonsterTypeID type,
                                                                     bool allowMonstersThatAreCarryingSomething);
    static bool IsMonsterAtIndexOfTypeAndAtHome(MonsterTypeID type, const SaveData_DrawnObject& objData);

    // Sends a visiting creature home.
    static Task<> UnSummon(Ref<Monster> monster);
    // These change only the record: those in a garden level that has no save, and those at an event.
    static void UnSummonAllLevel();
    static void UnSummonAllEvent();
    static void ConsoleUnSummonAllEvent() { UnSummonAllEvent(); }
    // Scatters the saved positions over the current board.
    static void UpdatePremiumLandMonsterPosition(const Shared<SaveData_OwnedMonsters>& monsterData);

private:
    using Test = std::function<bool(const SaveData_Monster&)>;

    static Records Where(const Test& test);
    // The creature's record to change, a copy made for it now: the one before may be shared with a save.
    static SaveData_Monster& WritableCreature(std::uint64_t guid);
    static void SendHomeFrom(bool (*isLevelToLeave)(const std::string& levelId));

    static inline Shared<SaveData_OwnedMonsters> _loadedMonstersData;
};
