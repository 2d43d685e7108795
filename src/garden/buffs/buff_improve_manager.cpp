/*
 * Keeps the list of granted buffs and the sums that the game reads from it. Adding or removing a
 * buff changes the list and raises a flag; UpdateSceneBuffTimeOut then drops what has ended and,
 * if the flag is up, rebuilds the sums. Until that call GetBuffValue still answers with the old
 * sums. Saving writes the list and not the sums, which are worked out again after loading.
 */
#include "garden/buffs/buff_improve_manager.h"

#include "garden/buffs/buff_improve_info.h"
#include "garden/buffs/buff_records.h"
#include "services/save/player_data_record.h"
#include "services/save/qz_save_load.h"

BuffImproveManager::BuffImproveManager() {
    BuffData::LoadBuffData();
}

void BuffImproveManager::AddBuff(const Shared<BuffImproveInfo>& info) {
    if (!info || !info->IsInValid())
        return;
    const auto rival = std::ranges::find_if(
        m_BuffList, [&](const auto& buff) { return buff->m_buffID == info->m_buffID && buff->IsInValid(); });
    // Only the first buff in force with this id is compared. With 0.05 on the list, an incoming
    // 0.1 replaces it, while another 0.05 is dropped.
    if (info->IsIncreate && rival != m_BuffList.end()) {
        if ((*rival)->m_buffValue >= info->m_buffValue)
            return;
        RemoveBuff(info->m_buffID);
    }
    AddBuffList(info);
}

bool BuffImproveManager::AddBuffList(const Shared<BuffImproveInfo>& info) {
    if (!info || !info->IsInValid())
        return false;
    if (info->IsSingleBuff()) {
        // Compares with the sum, which is only as fresh as the last recalculation, and not with
        // the list. An equal value passes and replaces the older buff.
        if (info->m_buffValue < GetBuffValue(info->m_buffID))
            return false;
        RemoveBuff(info->m_buffID);
    }
    m_BuffList.push_back(info);
    isSceneBuffUpdate = true;
    return true;
}

void BuffImproveManager::RemoveWhere(const std::function<bool(const BuffImproveInfo&)>& goes) {
    // Buffs that have ended go whatever the predicate says, and the flag rises only if something
    // was removed.
    if (std::erase_if(m_BuffList, [&](const auto& buff) { return !buff->IsInValid() || goes(*buff); }) > 0)
        isSceneBuffUpdate = true;
}

void BuffImproveManager::RemoveBuff(BuffImproveID id) {
    RemoveWhere([id](const BuffImproveInfo& buff) { return buff.m_buffID == id; });
}

void BuffImproveManager::ClearAllBattlePassBuff() {
    RemoveWhere(
        [](const BuffImproveInfo& buff) { return buff.m_sourceName == BuffImproveInfo::BUFF_SOURCE_BATTLEPASS; });
    SaveBuffData();
}

void BuffImproveManager::UpdateSceneBuffTimeOut() {
    // Matches nothing by itself, so only ended buffs are removed.
    RemoveWhere([](const BuffImproveInfo&) { return false; });
    if (isSceneBuffUpdate)
        CalculateSceneBuff();
}

void BuffImproveManager::CalculateSceneBuff() {
    // AddSceneBuff adds to the sum already there; without this the buffs would be counted again at
    // each update.
    m_sceneBuff.Clear();
    for (const auto& buff : m_BuffList)
        AddSceneBuff(buff);
    isSceneBuffUpdate = false;
}

void BuffImproveManager::AddSceneBuff(const Shared<BuffImproveInfo>& info) {
    // With a cap of 5, values 3, 1.5 and 1 leave 4.5: the last would make 5.5 and is skipped. It
    // stays on the list, and a smaller buff after it can still count, so the order of the list
    // matters.
    const float sum = GetBuffValue(info->m_buffID) + info->m_buffValue;
    if (sum < info->MaxValue())
        m_sceneBuff.Set(info->m_buffID, sum);
    else
        Log::Error("buff value is Large!info={}", info->ToString());
}

void BuffImproveManager::SaveBuffData() {
    QzSaveLoad::SavePlayerData(SaveData_PlayerData::GetSaveDataObject(), true);
}

Shared<SaveData_BuffImproveManager> BuffImproveManager::GetSaveDataObject() {
    const auto record = MakeShared<SaveData_BuffImproveManager>();
    for (const auto& buff : m_BuffList) {
        // A buff may have ended since the last update and still be on the list; it is not saved.
        if (buff->IsInValid())
            record->m_buffList.push_back(buff->GetSaveDataObject());
    }
    return record;
}

void BuffImproveManager::InitFromSaveData(const Shared<SaveData_BuffImproveManager>& data) {
    m_BuffList.clear();
    // Raised before the early return, so the next update rebuilds the sums for an empty record
    // too.
    isSceneBuffUpdate = true;
    if (data->m_buffList.empty())
        return;
    // The sums of the game that this record replaces must not turn its sleep buff away.
    m_sceneBuff.Clear();
    // Buffs that ended while the game was closed are refused here.
    for (const auto& saved : data->m_buffList)
        AddBuffList(MakeShared<BuffImproveInfo>(saved));
    UpdateSceneBuffTimeOut();
}
