/*
 * These methods only report to engine::Pending under the label "garden: board extras";
 * PayDefinition then returns an empty pointer and the others return nothing.
 */
#include "garden/extras/fog_chest_system.h"

#include "engine/core/pending.h"

Shared<PremiumCurrencyPackDefinition> FogChestConfigData::PayDefinition() {
    engine::Pending("garden: board extras");
    return {};
}

void FogChestSystem::InitSystem() {
    engine::Pending("garden: board extras");
}

void FogChestSystem::TryGiveFogChest(FogGroupID, Vector2) {
    engine::Pending("garden: board extras");
}

void FogChestSystem::SaveLimitData() {
    engine::Pending("garden: board extras");
}
