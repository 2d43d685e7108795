#pragma once

#include "engine/prelude.h"
#include "engine/values/ordered_map.h"
#include "platform/common/reward_pack.h"
#include "platform/common/singleton.h"
#include "platform/storage/stored_key.h"
#include "ui/rewards/reward_pack_item.h"

#include <functional>
#include <string>
#include <vector>

// The one way by which lists of rewards are granted. Currencies are applied at once. Everything else is stored for its
// target level and handed out when that level is on screen, board objects as one loot orb.
class RewardPackSystem : public SingletonClass<RewardPackSystem> {
public:
    using Rewards = std::vector<RewardPackItem>;

    static const StoredFamily<std::string> SaveKey_RewardPack; // by level id

    // `tip` labels the loot orb, `isLockCamera` keeps the camera from following it, and the rewards panel gets
    // `callback`. An empty list does nothing at all.
    Task<> GiveReward(Rewards rewards, bool showRewardsPanel, std::string tip = {}, bool isLockCamera = false,
                      std::function<void()> callback = {});
    // The rewards panel divides the list after `spiltNum` items.
    Task<> GiveReward(int spiltNum, Rewards rewards, bool showRewardsPanel, std::string tip = {},
                      bool isLockCamera = false, std::function<void()> callback = {});
    void GiveReward(const RewardPackItem& reward, bool showRewardsPanel, const std::string& tip = {},
                    bool isLockCamera = false);
    void GiveReward(const RewardPackContainer& packContainer, bool showRewardsPanel);
    void GiveReward(const RewardPack& pack, bool showRewardsPanel);

    // Hands out what is waiting for the level on screen.
    Task<> TryGiveRewardInCurrentScene(std::string tip = {}, bool isLockCamera = false);
    // Grants the list here and now, whatever its targets.
    Task<> GiveRewardDirectly(std::string tipName, Rewards rewardList, bool isLockCamera = false);

    // Stores each item for its level, except the currencies, which go into `currencyList`.
    void AddRewardPackItem(const Rewards& list, Rewards& currencyList);
    void TryLoadRewardDataInLevel(const std::string& levelID);
    void LoadRewardData_Level(const std::string& levelID);
    void SaveRewardData_Level(const std::string& levelID);
    // Drops the lists held in memory, for when the store has been replaced.
    void ForgetLoadedLists();

private:
    engine::OrderedMap<std::string, Rewards> packDict;
};
