#pragma once

#include "core/containers/singleton.h"
#include "engine/prelude.h"
#include "garden/buffs/buff_ids.h"

#include <functional>
#include <vector>

class BuffImproveInfo;
class SaveData_BuffImproveManager;

// The player's buffs in force, and for each id the sum of their values. The sums follow the list only at
// `UpdateSceneBuffTimeOut`, which whoever adds a buff calls, as does every automatic save.
class BuffImproveManager : public Singleton<BuffImproveManager> {
public:
    BuffImproveManager();

    float GetBuffValue(BuffImproveID id) const { return m_sceneBuff.Get(id, 0); }

    // A buff that `IsIncreate` replaces weaker ones of its id, and yields to one that is as strong.
    void AddBuff(const Shared<BuffImproveInfo>& info);
    bool AddBuffList(const Shared<BuffImproveInfo>& info);
    void RemoveBuff(BuffImproveID id);
    void ClearAllBattlePassBuff();

    void UpdateSceneBuffTimeOut();
    void CalculateSceneBuff();
    // A buff that would bring its sum to the cap does not count.
    void AddSceneBuff(const Shared<BuffImproveInfo>& info);

    // Saves the whole player record.
    void SaveBuffData();
    Shared<SaveData_BuffImproveManager> GetSaveDataObject();
    void InitFromSaveData(const Shared<SaveData_BuffImproveManager>& data);

private:
    // Those that are over go too.
    void RemoveWhere(const std::function<bool(const BuffImproveInfo&)>& goes);

    engine::OrderedMap<BuffImproveID, float> m_sceneBuff;
    std::vector<Shared<BuffImproveInfo>> m_BuffList;
    bool isSceneBuffUpdate = false;
};
