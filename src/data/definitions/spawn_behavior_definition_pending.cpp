#include "data/definitions/spawn_behavior_definition.h"

#include "engine/core/pending.h"

// The defaults stay, so `HasInfiniteSpawns` is true.
SpawnBehaviorDefinition::SpawnBehaviorDefinition(const ExcelRow&) {
    engine::Pending("data: definitions and loot");
}

Shared<engine::AudioClip> SpawnBehaviorDefinition::SFX_SpawnItem() const {
    engine::Pending("data: definitions and loot");
    return {};
}
