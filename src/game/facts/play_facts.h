#pragma once

#include "game/facts/fact.h"

namespace facts {

// A level of the garden has been won.
struct LevelWon {
    int levelIndex = 0;
    // This one among them.
    int timesWon = 0;
};

inline constinit Fact<LevelWon> OnLevelWon{Kept::WithNextSave};

// A match-3 level has been won, or lost: out of moves and offers, stuck on its board, or given up.
struct Match3Ended {
    bool won = false;
};

inline constinit Fact<Match3Ended> OnMatch3Ended;

// A goal of the home has been met or skipped, and the home's stars have risen to `homeStars`.
struct HomeStarEarned {
    int homeStars = 0;
};

inline constinit Fact<HomeStarEarned> OnHomeStarEarned{Kept::WithNextSave};

} // namespace facts
