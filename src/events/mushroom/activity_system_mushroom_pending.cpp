/*
 * Sends three calls of the mushroom event to engine::Pending under one shared label; the reward
 * list handed back is empty.
 */
#include "events/mushroom/activity_system_mushroom.h"

#include "engine/core/pending.h"

void ActivitySystem_Mushroom::AddTaskPoints(const Ref<DrawnObject>&) {
    engine::Pending("events: mushroom");
}

std::vector<RewardPackItem> ActivitySystem_Mushroom::GetRandomReward() {
    engine::Pending("events: mushroom");
    return {};
}

void ActivitySystem_Mushroom::ReplaceLastEventDrawnObjects() {
    engine::Pending("events: mushroom");
}
