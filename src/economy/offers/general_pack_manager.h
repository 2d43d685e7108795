#pragma once

#include "platform/common/singleton.h"
#include "ui/rewards/reward_pack_item.h"

#include <vector>

class PremiumCurrencyPackDefinition;

// Delivers a bought general pack: completes its reward list, settles the feature that owns it and grants the rest.
class GeneralPackManager : public SingletonClass<GeneralPackManager> {
public:
    // Callers do not wait for it. A pack whose save id names no general pack type is not granted.
    Task<> OnPaySuccessAction(Shared<PremiumCurrencyPackDefinition> def);

    // Rewards that a feature routes to its event rather than to the garden. Nothing routes any yet.
    void AddOtherRewardsToEvent(const std::string& name, int num);
    void Clear() { otherRewardsToEvent.clear(); }

    std::vector<RewardPackItem> otherRewardsToEvent;
};
