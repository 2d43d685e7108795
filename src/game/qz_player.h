#pragma once

#include "engine/prelude.h"

// Counters of the local player: the rewarded videos watched, each within a window that a cooldown ends, and the
// social counters of the service that counts on the player.
class QzPlayer {
public:
    // Each counts a video, starting a new window once the cooldown since the window's first video has passed.
    void IncrementRvChaliceCount();
    void IncrementRvDragonSleepCount();
    // Each resets its count once the cooldown since the window's first video has passed.
    void ResetRvChaliceCount();
    void ResetRvDragonSleepCount();
    void ForceResetChaliceCount() { rvChaliceWatchCount = 0; }

    // `timestamp` is a UTC file time (100 ns since 1601); true once `minutes` have passed since it, or when it is no
    // time at all.
    static bool IsTimerExpired(std::int64_t timestamp, int minutes);

    int socialDragonClaimed = 0;
    int invitesSent = 0;
    std::int64_t inviteResetTime = 0; // ticks
    int giftsSent = 0;
    std::int64_t giftResetTime = 0;        // ticks
    std::int64_t findFriendsResetTime = 0; // ticks
    std::vector<std::string> cachedFindFriendsIds;

    // Rewarded videos watched, and the file time of the first of them.
    int rvChaliceWatchCount = 0;
    std::int64_t rvChaliceWatchTime = 0;
    int rvDragonSleepWatchCount = 0;
    std::int64_t rvDragonSleepWatchTime = 0;
    bool isTolvoEnabled = false;
};
