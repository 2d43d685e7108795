#include "garden/creatures/owned_monster_manager.h"

#include "engine/core/pending.h"

bool OwnedMonsterManager::ShouldSaveMonsterToNormalLevelFile(const Ref<Monster>&) {
    engine::Pending("garden: creatures");
    return {};
}

Shared<SaveData_OwnedMonsters> OwnedMonsterManager::GetSaveData() {
    engine::Pending("garden: creatures");
    return {};
}
