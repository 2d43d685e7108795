#pragma once

#include "core/containers/uber_dictionary.h"
#include "engine/prelude.h"

// One degree of dead land.
struct DeadLevel {
    int HP = 0;
    int RevivalScore = 0;
};

// Marks a cell or an object as dead until it is healed.
class Component_FilledWithDeath : public Component {
public:
    static inline UberDictionary<int, Shared<DeadLevel>> DeadLevels{"DeadLevels"};
};
