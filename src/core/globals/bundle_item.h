#pragma once

#include <string>

enum class BundleItemType { IN_GAME_ITEM, COIN, STONE, GEM, MONSTER };

// One entry of a bundle or a pack.
struct BundleItem {
    // Where an object goes when it is delivered away from the home garden.
    enum class RewardTargetType { Garden, Level, Event, GardenAndEvent };

    std::string BundleItemID; // the name of a board object
    BundleItemType Type = BundleItemType::IN_GAME_ITEM;
    int Amount = 0;
    RewardTargetType RewardTarget = RewardTargetType::Garden;
};
