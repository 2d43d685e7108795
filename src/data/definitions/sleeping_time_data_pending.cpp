#include "data/definitions/sleeping_time_data.h"

#include "engine/core/pending.h"

void SleepingTimeData::LoadData() {
    engine::Pending("data: definitions and loot");
}

int SleepingTimeData::GetMasteryLevel(int) {
    engine::Pending("data: definitions and loot");
    return {};
}

// The three outputs are not written, so callers must initialize them before the call.
void SleepingTimeData::GetMasteryLevelDataFromStarCount(int, int&, int&, int&) {
    engine::Pending("data: definitions and loot");
}

const SleepingTimeData& SleepingTimeData::GetDataAtLevel(int) {
    engine::Pending("data: definitions and loot");
    // A reference is returned, so the row must outlive the call. It is one static object with
    // every field at 0, shared by all callers.
    static SleepingTimeData neutral{};
    return neutral;
}

int SleepingTimeData::GetSleepingTimeAtStarCount(int, SleepingTimeVariant) {
    engine::Pending("data: definitions and loot");
    return {};
}

int SleepingTimeData::GetBaseWorkCapacityAtStarCount(int, WorkCapacityVariant) {
    engine::Pending("data: definitions and loot");
    return {};
}

// No level is out of range here, so nothing throws.
int SleepingTimeData::GetBaseWorkCapacityAtMasteryLevel(int, WorkCapacityVariant) {
    engine::Pending("data: definitions and loot");
    return {};
}

int SleepingTimeData::GetGemSkipCost(int, WorkCapacityVariant) {
    engine::Pending("data: definitions and loot");
    return {};
}

int SleepingTimeData::ActionCount(WorkCapacityVariant) const {
    engine::Pending("data: definitions and loot");
    return {};
}
