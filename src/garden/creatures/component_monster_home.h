#pragma once

#include "engine/prelude.h"

// A house in which tired creatures sleep.
class Component_MonsterHome : public Component {
public:
    // Until every sleeper is out.
    float GetSleepSecondsLeftForAllOccupants() const;
};
