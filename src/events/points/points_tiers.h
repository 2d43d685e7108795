#pragma once

#include <string>
#include <vector>

// One tier of a points track: the points at which it is reached, its free reward and its gold-pass reward.
struct PointsReward {
    int needCount = 0; // total points, counted from the start of the event
    std::string freePrefabName;
    int freeNum = 0;
    std::string goldPassPrefabName;
    int goldPassNum = 0;
};

// The arithmetic of a track of tiers whose thresholds count points from the start of the run.
namespace points_tiers {

struct Progress {
    int tier = 0; // the number of tiers once the last is complete
    int intoTier = 0;
    int tierSpan = 0;
};

Progress ProgressOf(const std::vector<PointsReward>& tiers, int points);
// The fill of a bar of `tierCount` equal parts, one a tier; 0 unless there are that many tiers.
float SliderShare(const std::vector<PointsReward>& tiers, int points, int tierCount);
// The tier is reached and its flag is there and not set.
bool CanCollect(const std::vector<bool>& claimed, const std::vector<PointsReward>& tiers, int index, int points);

} // namespace points_tiers
