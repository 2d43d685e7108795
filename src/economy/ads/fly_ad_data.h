#pragma once

#include "engine/core/shared.h"

#include <vector>

class RewardItem;

// The flying adverts of one area.
struct FlyADData {
    int intervalSecond = 0;
    int limitCountOneDay = 0;
    // The offers, each of up to three rewards.
    std::vector<std::vector<engine::Shared<RewardItem>>> rewardItemsList;
};
