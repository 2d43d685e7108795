/*
 * Each method here only reports to engine::Pending: no table is read, a row request yields a null
 * pointer, and the extra booster is None at every level.
 */
#include "match3/bridge/match3_reward_manager.h"

#include "engine/core/pending.h"

void Match3RewardManager::ReadConfig() {
    engine::Pending("match3: lives, boosters and rewards");
}

void Match3RewardManager::GiveExcessCoin() {
    engine::Pending("match3: lives, boosters and rewards");
}

Shared<Match3Reward> Match3RewardManager::GetRewardByIndex(int) {
    engine::Pending("match3: lives, boosters and rewards");
    return {};
}

match3::PropsType Match3RewardManager::GetDifficultyExtraReward(int) {
    engine::Pending("match3: lives, boosters and rewards");
    return match3::PropsType::None;
}
