#pragma once

#include "engine/prelude.h"

class SaveData_PlayerData;

// A timed offer of shorter sleep.
struct QzAlarmClock {
    std::string id;
    int timeout = 0; // seconds
    std::string attachedDrawnObjectGuid;
};

// The alarm clocks that drop at home and shorten the creatures' sleep.
class QzAlarmClockManager {
public:
    static inline int totalSleepReduction = 0; // percent

    static Task<> OnEnterHome();
    // Each is null when there is none. The next is the first that is neither bought nor on the board.
    static Shared<QzAlarmClock> GetNextAlarmClock();
    static Shared<QzAlarmClock> GetAlarmClockWithId(const std::string& id);
    static void OnAlarmsMerge();
    static void OnSave(const Shared<SaveData_PlayerData>& data);
    static void OnLoad(const Shared<SaveData_PlayerData>& data);
    static Task<> OnStarCountUpdated();
};
