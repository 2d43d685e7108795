#pragma once

#include "engine/prelude.h"

// Prepares the match-3 mode's shared assets at start-up. Neither load is awaited: the game goes on at once.
class Match3Service {
public:
    static constexpr auto kBackgroundsLabel = "match3bg";

    // Loads the speed configuration and preloads the levels' own backgrounds.
    static void Initialize();
    static Task<> LoadVariableSpeedConfigScriptable();

    // The levels' own backgrounds have been preloaded; until then, and after a failure, levels show none.
    inline static bool Match3BgReady = false;
};
