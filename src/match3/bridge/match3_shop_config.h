#pragma once

#include "match3/model/types.h"

#include <vector>

struct Match3RewardPack {
    match3::PropsType propsType = match3::PropsType::None;
    int count = 0;
};

struct Match3ShopPack {
    std::vector<Match3RewardPack> rewards;
};

// The booster packs of the match-3 shop, in the order in which it shows them.
class Match3ShopConfig {
public:
    std::vector<Match3ShopPack> packs;
};
