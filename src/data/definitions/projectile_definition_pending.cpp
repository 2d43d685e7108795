#include "data/definitions/projectile_definition.h"

#include "engine/core/pending.h"

// Numbers keep their defaults, so `HasMultishot` is false.
ProjectileDefinition::ProjectileDefinition(const ExcelRow&) {
    engine::Pending("data: definitions and loot");
}

void ProjectileDefinition::LoadProjectileDefinitions() {
    engine::Pending("data: definitions and loot");
}
