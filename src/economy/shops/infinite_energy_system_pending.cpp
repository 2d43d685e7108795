#include "economy/shops/infinite_energy_system.h"

#include "engine/core/pending.h"

void InfiniteEnergySystem::AddInfiniteEnergyOneTime(int) {
    engine::Pending("economy: shops");
}
