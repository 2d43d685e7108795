#include "events/daily_trade/daily_quest_manager.h"

#include "engine/core/pending.h"

Shared<SaveData_DailyQuest> DailyQuestManager::GetSaveDataObject() {
    engine::Pending("events: daily trade");
    return {};
}
