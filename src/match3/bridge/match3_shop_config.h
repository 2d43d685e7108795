#pragma once

#include "match3/model/types.h"

#include <string>
#include <vector>

struct Match3RewardPack {
    match3::PropsType propsType = match3::PropsType::None;
    int count = 0;
};

// One card of the match-3 shop: boosters for gems.
struct Match3ShopPack {
    std::string id;
    int bgIndex = 0;
    int gemsCost = 0;
    std::string icon; // the board object on the card
    std::vector<Match3RewardPack> rewards;
};

// The booster packs of the match-3 shop, in the order in which it shows them. Read from the data file of its name.
class Match3ShopConfig {
public:
    static constexpr auto kAddress = "Match3ShopConfig";

    std::vector<Match3ShopPack> packs;
};
