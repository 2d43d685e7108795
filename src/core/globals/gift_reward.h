#pragma once

#include <string>

// So many of one reward. The name is a currency's word or a board object's name.
struct GiftReward {
    std::string name;
    int num = 0;

    bool operator==(const GiftReward&) const = default;
};
