#pragma once

#include "core/containers/registry.h"
#include "core/globals/gift_reward.h"
#include "ui/rewards/reward_name_type.h"

#include <string_view>
#include <vector>

// A kind of reward that a feature adds from its own folder: the names by which rewards call it, its icon, and what
// granting so many of it does. The kinds that the game itself knows are listed with the names of rewards.
struct RewardKind {
    RewardNameType type;
    std::vector<std::string_view> names;
    std::string_view icon;
    void (*grant)(int num) = nullptr;
    // Whether what is granted now is kept, for a kind that its feature may drop, as an event's own reward is dropped
    // while the event has no run to take it. None: always kept.
    bool (*kept)() = nullptr;

    auto Order() const { return type; }
};

// In a feature's own source file: `[[maybe_unused]] static const bool kKind = AddRewardKind({...});`.
inline bool AddRewardKind(RewardKind kind) {
    return Registry<RewardKind>::Add(std::move(kind));
}

// Whether a reward of this name that is granted now is kept. A panel that tells the player what they have received
// lists only these: an ended event's coins, dropped as they come, are not the player's.
bool IsKeptIfGrantedNow(std::string_view name);

// The rewards of a list that are kept if granted now, in their order.
std::vector<GiftReward> KeptIfGrantedNow(std::vector<GiftReward> rewards);
