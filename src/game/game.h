#pragma once

#include "engine/prelude.h"

// The game as a whole: its start-up, its state and the changes between its scenes.
class Game : public Component {
public:
    static bool InMatch3Area();
    // Not in the match-3 area, and the current level is a home.
    static bool InAHomeArea();

    // The haptics switch.
    static inline bool ShakeOn = false;
};
