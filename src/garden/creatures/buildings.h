#pragma once

#include "engine/prelude.h"
#include "garden/objects/object_states.h"

class Monster;

// How an idle creature finds a building site.
class Buildings {
public:
    static bool BuildingAvailableForWork();
    // True when the creature has set out for one.
    static bool TryReserveABuildTarget(const Ref<Monster>& monster, AutonomyLevelID autonomyLevel);
};
