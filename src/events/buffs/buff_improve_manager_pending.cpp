#include "events/buffs/buff_improve_manager.h"

#include "engine/core/pending.h"

Shared<SaveData_BuffImproveManager> BuffImproveManager::GetSaveDataObject() {
    engine::Pending("events: buffs");
    return {};
}

void BuffImproveManager::InitFromSaveData(const Shared<SaveData_BuffImproveManager>&) {
    engine::Pending("events: buffs");
}
