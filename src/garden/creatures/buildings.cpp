/*
 * Finds a building site for an idle creature, reserves it and sends the creature there.
 */
#include "garden/creatures/buildings.h"

#include "core/globals/globals.h"
#include "garden/creatures/monster.h"

bool Buildings::BuildingAvailableForWork() {
    return std::ranges::any_of(DrawnObject::Buildables,
                               [](const auto& site) { return site && site->Build_IsAvailable(); });
}

bool Buildings::TryReserveABuildTarget(const Ref<Monster>& monster, AutonomyLevelID autonomyLevel) {
    // The loop runs over a shuffled copy, so creatures spread over the sites and a change to the
    // list cannot upset it.
    for (const Ref<DrawnObject>& site : Globals::RandomizedListCopy(DrawnObject::Buildables)) {
        if (!site || !site->TryReserveForBuild(monster))
            continue;
        monster->InitiateBuildOnReservedObject(site, autonomyLevel);
        return true;
    }
    return false;
}
