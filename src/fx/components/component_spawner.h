#pragma once

#include "engine/prelude.h"

class DrawnObject;

// Drops loot around its object from time to time.
class Component_Spawner : public Component {
public:
    void Init(const Ref<DrawnObject>& drawnObject);
};
