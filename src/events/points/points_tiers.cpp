/*
 * Places a points total on a track of tiers, as one tier's numbers and as a whole bar's fill, and
 * decides whether a reward can be claimed. Nothing is kept between calls; the walks expect rising
 * thresholds, with `previous` as the lower edge.
 */
#include "events/points/points_tiers.h"

#include <algorithm>

namespace points_tiers {

Progress ProgressOf(const std::vector<PointsReward>& tiers, int points) {
    Progress progress;
    const int count = static_cast<int>(tiers.size());
    int previous = 0;
    for (int i = 0; i < count; ++i) {
        const int need = tiers[i].needCount;
        // With thresholds 10, 30 and 60, 35 points give tier 2, 5 into a span of 30. 70 points
        // give tier 3 and 40 of 30: past the last tier the points may exceed the span.
        if (previous <= points && points < need)
            progress = {i, points - previous, need - previous};
        else if (i == count - 1 && points >= need)
            progress = {count, points - previous, need - previous};
        previous = need;
    }
    return progress;
}

float SliderShare(const std::vector<PointsReward>& tiers, int points, int tierCount) {
    if (static_cast<int>(tiers.size()) != tierCount || tierCount <= 0)
        return 0;
    const float part = 1.0f / static_cast<float>(tierCount);
    float fill = 0;
    int previous = 0;
    for (const PointsReward& tier : tiers) {
        const int need = tier.needCount;
        // Points equal to the threshold take the other branch, where the share comes to 1.
        if (points > need) {
            fill += part;
        } else if (previous <= points) {
            // A tier of no span is reached as soon as it is entered.
            const float share =
                need > previous ? static_cast<float>(points - previous) / static_cast<float>(need - previous) : 1;
            fill += part * std::clamp(share, 0.0f, 1.0f);
        }
        previous = need;
    }
    return fill;
}

bool CanCollect(const std::vector<bool>& claimed, const std::vector<PointsReward>& tiers, int index, int points) {
    return index >= 0 && index < static_cast<int>(claimed.size()) && index < static_cast<int>(tiers.size()) &&
           !claimed[index] && points >= tiers[index].needCount;
}

} // namespace points_tiers
