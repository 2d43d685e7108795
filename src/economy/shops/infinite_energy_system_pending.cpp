/*
 * Both methods pass a label to engine::Pending; where it returns, the query answers false.
 */
#include "economy/shops/infinite_energy_system.h"

#include "engine/core/pending.h"

bool InfiniteEnergySystem::IsInInfiniteTime() const {
    engine::Pending("economy: infinite energy");
    return {};
}

void InfiniteEnergySystem::AddInfiniteEnergyOneTime(int) {
    engine::Pending("economy: infinite energy");
}
