/*
 * Gives some of the manager's operations a body that only calls engine::Pending with one shared
 * label and then, where a result is due, returns an empty one. No argument is read and
 * `_loadedMonstersData` is not touched, so the answers are the same whatever the record holds.
 */
#include "garden/creatures/owned_monster_manager.h"

#include "engine/core/pending.h"

void OwnedMonsterManager::Init(const Shared<SaveData_OwnedMonsters>&) {
    engine::Pending("garden: creatures");
}

void OwnedMonsterManager::UpdateAllOwnedMonsterDataFromCurrentLevel() {
    engine::Pending("garden: creatures");
}

Task<> OwnedMonsterManager::UnSummon(Ref<Monster>) {
    engine::Pending("garden: creatures");
    return {};
}

// The empty value is false here, so no creature is reported as one for the normal level file.
bool OwnedMonsterManager::ShouldSaveMonsterToNormalLevelFile(const Ref<Monster>&) {
    engine::Pending("garden: creatures");
    return {};
}

Shared<SaveData_OwnedMonsters> OwnedMonsterManager::GetSaveData() {
    engine::Pending("garden: creatures");
    return {};
}

std::vector<Shared<SaveData_DrawnObject>> OwnedMonsterManager::GetMonstersWithCurrentLevel(const std::string&) {
    engine::Pending("garden: creatures");
    return {};
}

std::vector<Shared<SaveData_DrawnObject>> OwnedMonsterManager::GetHomeMonstersWithPortalsTraval() {
    engine::Pending("garden: creatures");
    return {};
}

Shared<SaveData_DrawnObject> OwnedMonsterManager::GetMonsterOfTypeFromHomeArea(MonsterTypeID, bool) {
    engine::Pending("garden: creatures");
    return {};
}
