#include "garden/creatures/owned_monster_manager.h"

#include "engine/core/pending.h"

Shared<SaveData_OwnedMonsters> OwnedMonsterManager::GetSaveData() {
    engine::Pending("garden: owned creatures");
    return {};
}
