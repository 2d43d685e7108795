/*
 * Places a point total among sorted reward thresholds, to bound the step in progress and to tell
 * whether a reward is waiting.
 */
#include "events/event_shop/event_shop_track.h"

#include <algorithm>

EventShopTrack EventShopTrack::Of(bool playing, int points, std::vector<int> thresholds,
                                  const std::function<bool(int)>& canClaim) {
    EventShopTrack track;
    if (!playing)
        return track;
    track.currentPoint = points;
    std::ranges::sort(thresholds);
    int previous = 0, level = 0;
    for (const int threshold : thresholds) {
        if (points < previous)
            break;
        const auto step = [&](int target) {
            track.leftPoint = previous;
            track.rightPoint = threshold;
            track.currentLevel = level;
            track.targetLevel = target;
        };
        if (points < threshold) {
            step(level + 1);
            break;
        }
        // A reached threshold with its reward still waiting holds the track back: for 10, 20, 30
        // and 25 points, a claimable 10 gives bounds 0 to 10 and level 0 for both levels.
        if (canClaim(threshold)) {
            step(level);
            break;
        }
        // With nothing left to climb or claim, the last step stays on show: 35 points give bounds
        // 20 to 30 and level 3 of 3.
        if (threshold == thresholds.back()) {
            step(0);
            track.currentLevel = track.targetLevel = static_cast<int>(thresholds.size());
            break;
        }
        ++level;
        previous = threshold;
    }
    return track;
}

bool EventShopTrack::AnyClaimable(bool playing, int points, std::vector<int> thresholds,
                                  const std::function<bool(int)>& canClaim, int& currentPointInStep, int& stepPoint) {
    currentPointInStep = 0;
    stepPoint = 1;
    if (!playing)
        return false;
    std::ranges::sort(thresholds);
    int previous = 0;
    for (const int threshold : thresholds) {
        if (points < previous)
            return false;
        if (points < threshold) {
            currentPointInStep = points - previous;
            stepPoint = threshold - previous;
        }
        // For a threshold already reached, the outputs are still 0 and 1 here.
        if (canClaim(threshold))
            return true;
        previous = threshold;
    }
    return false;
}
