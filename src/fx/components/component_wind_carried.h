#pragma once

#include "engine/prelude.h"

// Blows its board object across the level.
class Component_WindCarried : public Component {
public:
    void Init(float speed);
};
