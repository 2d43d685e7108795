#pragma once

#include "engine/prelude.h"

#include <string>
#include <vector>

// One day of the round of daily chests: a row of "DailyChests".
struct DailyChestDefinition {
    static constexpr auto k_DataResourceFileName = "DailyChests";

    DailyChestDefinition(int step, std::string chestId) : Step(step), ChestId(std::move(chestId)) {}

    static void LoadDailyChestDefinitions();
    // The round begins again after its last day. Null when it has no days.
    static Shared<DailyChestDefinition> GetChestDefinitionAfterDays(int index);
    static inline std::vector<Shared<DailyChestDefinition>> Definitions;

    int Step;
    std::string ChestId;
};
