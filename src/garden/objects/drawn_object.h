#pragma once

#include "engine/prelude.h"

// An object on the board.
class DrawnObject : public Component {
public:
    // The creature power of the home, from its saved statistics while the player is elsewhere.
    static int GetCampDragonPower();

    // The next id to hand out.
    static inline std::uint64_t s_guidCounter = 1;
};
