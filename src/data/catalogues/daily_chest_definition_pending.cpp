/*
 * Defines the same members as daily_chest_definition.cpp, so only one of the two can be linked;
 * both bodies report to engine::Pending.
 */
#include "data/catalogues/daily_chest_definition.h"

#include "engine/core/pending.h"

void DailyChestDefinition::LoadDailyChestDefinitions() {
    engine::Pending("data: definitions and loot");
}

Shared<DailyChestDefinition> DailyChestDefinition::GetChestDefinitionAfterDays(int) {
    engine::Pending("data: definitions and loot");
    // Null, if Pending returns at all.
    return {};
}
