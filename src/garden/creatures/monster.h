#pragma once

#include "engine/prelude.h"

// A friendly creature of the garden.
class Monster : public Component {
public:
    // Those that are awake on the board, not inside a home.
    static inline std::vector<Ref<Monster>> ActiveMonsters;
    // How many more creatures than usual may harvest at once.
    static inline int s_earnedAdditionalConcurrentHarvesters = 0;
};
