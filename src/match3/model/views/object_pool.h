#pragma once

#include "engine/prelude.h"

namespace match3 {

// Keeps spent effect objects for reuse.
class ObjectPool : public Component {
public:
    // Takes the object back after `delay` seconds, or destroys it when it is none of the pool's.
    static void PoolDestroy(const Ref<SceneObject>& object, float delay = 0, const std::string& sortingLayer = "");
};

} // namespace match3
