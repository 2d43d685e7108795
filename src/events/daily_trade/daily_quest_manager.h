#pragma once

#include "engine/prelude.h"

class SaveData_DailyQuest;

// The quest of the day at the trading ship.
class DailyQuestManager {
public:
    Shared<SaveData_DailyQuest> GetSaveDataObject();
};
