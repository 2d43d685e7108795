#pragma once

#include "engine/prelude.h"

class SaveData_PlayerData;

// The clock and the extra-time offers of a timed level.
class ChallengeLevelController {
public:
    static void OnSave(const Shared<SaveData_PlayerData>& data);
    static void OnLoad(const Shared<SaveData_PlayerData>& data);
};
