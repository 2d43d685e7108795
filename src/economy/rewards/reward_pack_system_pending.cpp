/*
 * Each method here passes the same label to engine::Pending and touches neither its arguments nor
 * the class's own maps. No list is stored, loaded or granted by these bodies, and the methods
 * don't call one another, so no order of calls matters among them.
 */
#include "economy/rewards/reward_pack_system.h"

#include "engine/core/pending.h"

// The callback is not run here, so nothing that depends on it may be expected to happen after this
// call.
Task<> RewardPackSystem::GiveReward(Rewards, bool, std::string, bool, std::function<void()>) {
    engine::Pending("economy: wallet");
    return {};
}

Task<> RewardPackSystem::GiveReward(int, Rewards, bool, std::string, bool, std::function<void()>) {
    engine::Pending("economy: wallet");
    return {};
}

void RewardPackSystem::GiveReward(const RewardPackItem&, bool, const std::string&, bool) {
    engine::Pending("economy: wallet");
}

void RewardPackSystem::GiveReward(const RewardPackContainer&, bool) {
    engine::Pending("economy: wallet");
}

void RewardPackSystem::GiveReward(const RewardPack&, bool) {
    engine::Pending("economy: wallet");
}

Task<> RewardPackSystem::TryGiveRewardInCurrentScene(std::string, bool) {
    engine::Pending("economy: wallet");
    return {};
}

Task<> RewardPackSystem::GiveRewardDirectly(std::string, Rewards, bool) {
    engine::Pending("economy: wallet");
    return {};
}

// `currencyList` keeps whatever the caller had in it, since no item is sorted into it.
void RewardPackSystem::AddRewardPackItem(const Rewards&, Rewards&) {
    engine::Pending("economy: wallet");
}

void RewardPackSystem::TryLoadRewardDataInLevel(const std::string&) {
    engine::Pending("economy: wallet");
}

void RewardPackSystem::LoadRewardData_Level(const std::string&) {
    engine::Pending("economy: wallet");
}

void RewardPackSystem::SaveRewardData_Level(const std::string&) {
    engine::Pending("economy: wallet");
}

void RewardPackSystem::ForgetLoadedLists() {
    engine::Pending("economy: wallet");
}
