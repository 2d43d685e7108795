#pragma once

#include "economy/rewards/reward_item.h"
#include "events/buffs/buff_improve_info.h"

// A reward of buffs.
class RewardItemBuff : public RewardItem {
public:
    using RewardItem::RewardItem;
    bool IsBuff() const override { return true; }

    // The buffs' names, in the player's language.
    std::string buffText;
    std::vector<BuffItem> configBuffList;
};
