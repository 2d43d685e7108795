#pragma once

#include "engine/prelude.h"

class SaveData_DailyQuest;
class SaveData_PlayerData;

// The quest of the day at the trading ship.
class DailyQuestManager {
public:
    DailyQuestManager() = default;
    explicit DailyQuestManager(const Shared<SaveData_PlayerData>& data);

    void OnEnterCamp(bool forceSpawn);
    Shared<SaveData_DailyQuest> GetSaveDataObject();

    Task<> UpdateQuestAction();
    void OnTap();

    bool HasQuest() const;
    // The quest is on: the tabbed shop's timed tab needs it.
    bool IsEnabled() const;
    std::string GetRequestItemPrefab();
    int GetRequestItemCount() const;
};
