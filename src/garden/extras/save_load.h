#pragma once

#include "engine/prelude.h"

class DrawnObject;
class SaveData_DrawnObject;

// The save switches, and the rewards that wait to be brought home.
class SaveLoad {
public:
    static bool SAVE_DISABLED() { return GameRecompiled_SAVE_DISABLED; }
    static inline bool GameRecompiled_SAVE_DISABLED = false;

    static void AddItemToSavedBringHomeRewards(const std::string& prefabName);
    static void AddItemToSavedBringHomeRewards(const Shared<SaveData_DrawnObject>& record);
    static void AddItemToSavedRewards_InEvent(const std::string& prefabName);
    static void ProcessRewardObjectForSave(const Ref<DrawnObject>& obj);
};
