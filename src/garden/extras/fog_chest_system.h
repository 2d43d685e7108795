#pragma once

#include "economy/reward_cost_type.h"
#include "engine/prelude.h"
#include "platform/common/singleton.h"

enum class FogGroupID;

// One kind of fog chest.
struct FogChestConfigData {
    RewardCostType costType = RewardCostType::None;
};

// The chests that lifted fog leaves behind.
class FogChestSystem : public SingletonClass<FogChestSystem> {
public:
    void InitSystem();
    engine::OrderedMap<std::string, Shared<FogChestConfigData>> fogChestConfigDataDict;

    void TryGiveFogChest(FogGroupID fogGroup, Vector2 position);
};
