/*
 * Hands the nexus's save, restore and set-up calls to engine::Pending under the label "garden:
 * creatures"; the save call returns an empty pointer.
 */
#include "garden/creatures/enemy_spawn_nexus.h"

#include "engine/core/pending.h"

Shared<SaveData_EnemyNexus> EnemySpawnNexus::GetSaveDataObject() const {
    engine::Pending("garden: creatures");
    return {};
}

void EnemySpawnNexus::InitFromSaveData(const Shared<SaveData_EnemyNexus>&) {
    engine::Pending("garden: creatures");
}

void EnemySpawnNexus::InitRodevorType_NoPositionChange(const std::string&) {
    engine::Pending("garden: creatures");
}
