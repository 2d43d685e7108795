/*
 * Defines the constructor and members of BuffImproveManager as bodies that only call
 * `engine::Pending`, with the same label throughout. The parameters are unnamed because no body
 * reads them, and no buff is stored, removed or timed here. Where the call returns, AddBuffList
 * gives false and GetSaveDataObject an empty handle, so neither result says anything about the
 * player's buffs. The bodies share no state and need no order among themselves.
 */
#include "events/buffs/buff_improve_manager.h"

#include "engine/core/pending.h"

BuffImproveManager::BuffImproveManager() {
    engine::Pending("data: definitions and loot");
}

void BuffImproveManager::AddBuff(const Shared<BuffImproveInfo>&) {
    engine::Pending("data: definitions and loot");
}

bool BuffImproveManager::AddBuffList(const Shared<BuffImproveInfo>&) {
    engine::Pending("data: definitions and loot");
    return {};
}

void BuffImproveManager::RemoveBuff(BuffImproveID) {
    engine::Pending("data: definitions and loot");
}

void BuffImproveManager::ClearAllBattlePassBuff() {
    engine::Pending("data: definitions and loot");
}

void BuffImproveManager::UpdateSceneBuffTimeOut() {
    engine::Pending("data: definitions and loot");
}

void BuffImproveManager::CalculateSceneBuff() {
    engine::Pending("data: definitions and loot");
}

void BuffImproveManager::AddSceneBuff(const Shared<BuffImproveInfo>&) {
    engine::Pending("data: definitions and loot");
}

void BuffImproveManager::SaveBuffData() {
    engine::Pending("data: definitions and loot");
}

Shared<SaveData_BuffImproveManager> BuffImproveManager::GetSaveDataObject() {
    engine::Pending("data: definitions and loot");
    return {};
}

void BuffImproveManager::InitFromSaveData(const Shared<SaveData_BuffImproveManager>&) {
    engine::Pending("data: definitions and loot");
}

void BuffImproveManager::RemoveWhere(const std::function<bool(const BuffImproveInfo&)>&) {
    engine::Pending("data: definitions and loot");
}
