/*
 * Placeholder bodies for the quest of the day: each passes the daily trade's label to
 * engine::Pending and keeps no state. Where a value is due, an empty one follows: no save object,
 * no quest, not enabled, an empty prefab name and a count of zero, which callers must be able to
 * take.
 */
#include "events/daily_trade/daily_quest_manager.h"

#include "engine/core/pending.h"

DailyQuestManager::DailyQuestManager(const Shared<SaveData_PlayerData>&) {
    engine::Pending("events: daily trade");
}

void DailyQuestManager::OnEnterCamp(bool) {
    engine::Pending("events: daily trade");
}

Shared<SaveData_DailyQuest> DailyQuestManager::GetSaveDataObject() {
    engine::Pending("events: daily trade");
    return {};
}

Task<> DailyQuestManager::UpdateQuestAction() {
    engine::Pending("events: daily trade");
    return {};
}

void DailyQuestManager::OnTap() {
    engine::Pending("events: daily trade");
}

bool DailyQuestManager::HasQuest() const {
    engine::Pending("events: daily trade");
    return {};
}

std::string DailyQuestManager::GetRequestItemPrefab() {
    engine::Pending("events: daily trade");
    return {};
}

int DailyQuestManager::GetRequestItemCount() const {
    engine::Pending("events: daily trade");
    return {};
}

bool DailyQuestManager::IsEnabled() const {
    engine::Pending("events: daily trade");
    return {};
}
