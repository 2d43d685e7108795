#pragma once

#include "engine/prelude.h"

// Counters of the local player.
class QzPlayer {
public:
    // Each resets its count once the cooldown since the first video has passed.
    void ResetRvChaliceCount();
    void ResetRvDragonSleepCount();
    void IncrementRvDragonSleepCount();

    // Rewarded videos watched, and the file time of the first of them.
    int rvChaliceWatchCount = 0;
    std::int64_t rvChaliceWatchTime = 0;
    int rvDragonSleepWatchCount = 0;
    std::int64_t rvDragonSleepWatchTime = 0;
    bool isTolvoEnabled = false;
};
