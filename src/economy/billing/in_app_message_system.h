#pragma once

#include "core/globals/gift_reward.h"
#include "platform/common/singleton.h"

#include <vector>

// Offers that the server pushes.
class InAppMessageSystem : public SingletonClass<InAppMessageSystem> {
public:
    // Delivery of a bought in-app message offer, and of a pushed pack.
    void GiveInAppMessageReward(const std::vector<GiftReward>& rewards, float cost);
    void PushPack_PaySuccessCB(const std::vector<GiftReward>& rewards, const std::string& saveID,
                               const std::string& payID, float cost);

    void InitSystem();
};
