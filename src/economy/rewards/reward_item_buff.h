#pragma once

#include "economy/rewards/reward_item.h"
#include "garden/buffs/buff_improve_info.h"

// A reward of buffs that last until a given moment, as the battle pass grants them.
class RewardItemBuff : public RewardItem {
public:
    // `configBuffStr` is "buff,value;buff,value". Throws for an unknown buff and for a value that is no number.
    RewardItemBuff(std::string iconPicName, int showNum, const std::string& configBuffStr);

    std::string GetNumText() const override;
    bool IsBuff() const override { return true; }
    void GetRewardLucky() override;
    void SetCutOffTime(TimeStamp time) { endCutOff = time; }

    // The buffs' names, in the language chosen now.
    std::string BuffNames() const;
    // Whether the first buff is a percentage.
    bool isbuffDouble = false;
    std::vector<BuffItem> configBuffList;
    TimeStamp endCutOff;
};
