#pragma once

#include "engine/prelude.h"
#include "engine/values/date_time.h"

class SaveData_PlayerData;

// The free chest that the camp gets once a day.
class QzDailyChestsManager {
public:
    static Task<> OnEnterCamp(bool hasChest);
    static void OnSave(const Shared<SaveData_PlayerData>& data);
    static void OnLoad(const Shared<SaveData_PlayerData>& data, int format);

    // The chest that is due; empty when none is.
    static std::string TryClaimChest();

    static bool IsDailyChestUnlocked();
    static engine::TimeSpan GetTimeUntilDailyChestUnlocked();
    // The share of the wait that is over.
    static float GetFractionOfTimeLeft();
    static bool IsShowLight();
    static inline int _totalDailyFreeChestsReceived = 0;
};
