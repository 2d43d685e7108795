#pragma once

#include "core/containers/registry.h"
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

    auto Order() const { return type; }
};

// In a feature's own source file: `[[maybe_unused]] static const bool kKind = AddRewardKind({...});`.
inline bool AddRewardKind(RewardKind kind) {
    return Registry<RewardKind>::Add(std::move(kind));
}
