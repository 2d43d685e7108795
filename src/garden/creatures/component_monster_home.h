#pragma once

#include "engine/prelude.h"

class SaveData_MonsterHome;

// A house in which tired creatures sleep.
class Component_MonsterHome : public Component {
public:
    static void Application_UnSuspended();
    static inline Ref<Component_MonsterHome> FocusedHome;

    Shared<SaveData_MonsterHome> GetSaveDataObject() const;
    void InitFromSaveData(const Shared<SaveData_MonsterHome>& data);
    // Until every sleeper is out.
    float GetSleepSecondsLeftForAllOccupants() const;

    void Tapped();
    void EjectAllMonstersWithoutRest();
};
