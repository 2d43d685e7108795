/*
 * Gives the manager's save and load steps bodies that only report themselves to engine::Pending.
 */
#include "camp/victory_chests/victory_chest_manager.h"

#include "engine/core/pending.h"

void VictoryChestManager::OnSave(const Shared<SaveData_PlayerData>&) {
    engine::Pending("camp: chests and alarm clocks");
}

void VictoryChestManager::OnLoad(const Shared<SaveData_PlayerData>&, int) {
    engine::Pending("camp: chests and alarm clocks");
}
