// The weekend's kinds of reward: its energy, and the time of its doubled tomatoes.

#include "events/weekend/activity_system_weekend.h"
#include "ui/rewards/reward_kinds.h"

namespace {

[[maybe_unused]] const bool kKinds[] = {
    AddRewardKind({RewardNameType::EventEnergy,
                   {"EventEnergy", "eventenergy"},
                   "WeekendEnergyIcon",
                   [](int num) { ActivitySystem_Weekend::Instance().AddEnergy(num); }}),
    AddRewardKind({RewardNameType::Match3InfiniteDoubleTomato,
                   {"InfiniteDoubleTomato", "infinitedoubletomato"},
                   "Match3Icon_InfiniteDoubleTomato",
                   [](int num) { ActivitySystem_Weekend::Instance().AddInfiniteDoubleTomatoTime(num); }}),
};

} // namespace
