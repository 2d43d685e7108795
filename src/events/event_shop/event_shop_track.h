#pragma once

#include <functional>
#include <vector>

// A track of rewards paid at thresholds of points, as the event shop's shop points and task points climb it.
struct EventShopTrack {
    // The step reached and the one aimed at, the points, and the thresholds that bound the step in progress: the
    // first one not yet passed, or the first reached but not yet claimed. Before the event runs, step 0 of 0 to 1.
    static EventShopTrack Of(bool playing, int points, std::vector<int> thresholds,
                             const std::function<bool(int)>& canClaim);
    // Whether a threshold can be claimed now, with the points into the step in progress and its size.
    static bool AnyClaimable(bool playing, int points, std::vector<int> thresholds,
                             const std::function<bool(int)>& canClaim, int& currentPointInStep, int& stepPoint);

    int currentLevel = 0;
    int targetLevel = 1;
    int currentPoint = 0;
    int leftPoint = 0;
    int rightPoint = 1;
};
