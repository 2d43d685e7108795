#include "garden/extras/fog_chest_system.h"

#include "engine/core/pending.h"

void FogChestSystem::InitSystem() {
    engine::Pending("garden: board extras");
}

void FogChestSystem::TryGiveFogChest(FogGroupID, Vector2) {
    engine::Pending("garden: board extras");
}
