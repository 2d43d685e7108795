#pragma once

// The way into the match-3 mode.
class Match3Service {
public:
    static void Initialize();
};
