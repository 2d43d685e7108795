#pragma once

#include "engine/core/ref.h"

class DrawnObject;

class QvUtils {
public:
    // Egg chests and nest vaults, which open for gems.
    static bool IsGemLockedChest(const engine::Ref<DrawnObject>& drawnObject);
    // The statistics start at nothing and need no setting up.
    static void InitStatValues() {}
};
