#pragma once

#include "game/facts/fact.h"

namespace facts {

// A match-3 level has been won, or lost: out of moves and offers, stuck on its board, or given up.
struct Match3Ended {
    bool won = false;
};

inline constinit Fact<Match3Ended> OnMatch3Ended;

} // namespace facts
