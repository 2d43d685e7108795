#pragma once

#include "events/points/points_activity.h"

#include <array>

// The three packs that the harvest and mushroom events sell in turn: the same contents and prices, under each event's
// save ids.
inline std::vector<PointsEventPack> ThreePointsEventPacks(const std::array<const char*, 3>& saveIDs) {
    return {
        {184,
         saveIDs[0],
         "-75%",
         {{"InfiniteEnergy", 21600}, {"Mystic_Topiary_1", 1}, {"ColorBomb", 3}, {"Gems", 150}}},
        {185, saveIDs[1], "-90%", {{"Zen_Temple_1", 1}, {"MATCH3SHOP_PACK2", 15}, {"Super_Egg", 10}}},
        {186, saveIDs[2], "-92%", {{"MATCH3SHOP_PACK1", 5}, {"MATCH3SHOP_PACK2", 5}, {"Super_Egg", 3}, {"Gems", 2500}}},
    };
}
