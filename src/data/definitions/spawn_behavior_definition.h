#pragma once

// How a kind of object spawns loot around itself.
class SpawnBehaviorDefinition {
public:
    bool HasInfiniteSpawns() const { return SpawnCycleCharges < 0; }

    int SpawnCycleCharges = -1;
};
