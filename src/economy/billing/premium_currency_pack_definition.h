#pragma once

#include "core/globals/gift_reward.h"
#include "economy/bundles/bundle_item.h"
#include "engine/core/shared.h"

#include <vector>

#include "ui/rewards/reward_pack_item.h"

// One thing that the player can buy with real money.
class PremiumCurrencyPackDefinition {
public:
    static void LoadDefinitions();
    // These make a pack and enter it in the catalogue, in place of any with the same save id.
    static engine::Shared<PremiumCurrencyPackDefinition> Register(std::string saveID, std::string payID, int gems,
                                                                  std::vector<BundleItem> items);
    static engine::Shared<PremiumCurrencyPackDefinition> Register(std::string saveID, std::string payID,
                                                                  std::vector<GiftReward> gifts, int gems, float price);

    std::string SaveID;
    std::string SorrelID; // the store's pay id as text
    float Cost = 0;
    int NumberOfGems = 0;
    std::vector<BundleItem> BundleItems;
    std::vector<GiftReward> GiftRewards;
    std::vector<std::string> Tags{};

    // Empty when all are bought.
    static std::string GetFirstNotPurchasedPremiumland();
    std::vector<RewardPackItem> RewardPackList;

    // The board object on its button; empty for none.
    std::string drawnObjectPrefab;
};
