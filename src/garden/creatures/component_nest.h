#pragma once

#include "engine/prelude.h"

// Shows the eggs that are left in a nest.
class Component_Nest : public Component {
public:
    void Tapped(int eggsLeftInNest);
};
