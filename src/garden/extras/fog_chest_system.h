#pragma once

#include "economy/reward_cost_type.h"
#include "engine/prelude.h"
#include "platform/common/singleton.h"


#include "ui/rewards/reward_pack_item.h"

class PremiumCurrencyPackDefinition;
enum class FogGroupID;

// One kind of fog chest.
struct FogChestConfigData {
    RewardCostType costType = RewardCostType::None;

    // Made on first use.
    Shared<PremiumCurrencyPackDefinition> PayDefinition();

    std::string FogChestID;
    std::vector<RewardPackItem> Rewards;
    int Limit = 0; // purchases for each fog group; 0 is one, uncounted
};

// The chests that lifted fog leaves behind.
class FogChestSystem : public SingletonClass<FogChestSystem> {
public:
    void InitSystem();
    engine::OrderedMap<std::string, Shared<FogChestConfigData>> fogChestConfigDataDict;

    void TryGiveFogChest(FogGroupID fogGroup, Vector2 position);
    // Stores these two maps: from a chest's GUID to its group, and from a limit key to the number bought.
    void SaveLimitData();
    engine::OrderedMap<std::string, std::string> fogChestIDDataDic;
    engine::OrderedMap<std::string, int> fogChestLimitDataDic;
};
