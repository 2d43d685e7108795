#pragma once

// The way into the match-3 mode.
class Match3Service {
public:
    static void Initialize();

    // The levels' own backgrounds have been preloaded.
    inline static bool Match3BgReady = false;
};
