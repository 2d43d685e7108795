#pragma once

#include "engine/prelude.h"

class SaveData_PlayerData;

// The alarm clocks that drop at home and shorten the creatures' sleep.
class QzAlarmClockManager {
public:
    static inline int totalSleepReduction = 0; // percent

    static Task<> OnEnterHome();
    static void OnSave(const Shared<SaveData_PlayerData>& data);
    static void OnLoad(const Shared<SaveData_PlayerData>& data);
    static Task<> OnStarCountUpdated();
};
