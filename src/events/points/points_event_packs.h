#pragma once

#include "events/points/points_activity.h"

// The three packs that the harvest and mushroom events sell in turn, under each event's save ids.
inline std::vector<PointsEventPack> ThreePointsEventPacks(std::string_view saveIdPrefix) {
    const auto id = [saveIdPrefix](int n) { return std::string(saveIdPrefix) + "_Pack" + std::to_string(n); };
    return {
        {184, id(1), "-75%", {{"InfiniteEnergy", 21600}, {"Mystic_Topiary_1", 1}, {"ColorBomb", 3}, {"Gems", 150}}},
        {185, id(2), "-90%", {{"Zen_Temple_1", 1}, {"MATCH3SHOP_PACK2", 15}, {"Super_Egg", 10}}},
        {186, id(3), "-92%", {{"MATCH3SHOP_PACK1", 5}, {"MATCH3SHOP_PACK2", 5}, {"Super_Egg", 3}, {"Gems", 2500}}},
    };
}
