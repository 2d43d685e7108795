#pragma once

#include "match3/engine/matching/match_info.h"

namespace match3 {

// What two pieces do when they are swapped. The numbers also rank the swaps for hints.
enum class SwapType {
    None = 0,
    Square_Normal = 1,
    Striped_Normal = 2,
    BigBomb_Normal = 3,
    Normal = 5,
    Fish_Fish = 6,
    Striped_Fish = 10,
    Striped_Striped = 12,
    Square_Fish = 18,
    Square_Square = 20,
    Square_Striped = 24,
    BigBomb_Square = 26,
    BigBomb_Striped = 27,
    BigBomb_BigBomb = 28,
    Color = 33,
    Color_Fish = 34,
    Color_Square = 35,
    Color_Striped = 36,
    Color_BigBomb = 41,
    Color_Color = 48,
    Dye = 65,
    Dye_Fish = 66,
    Dye_Striped = 68,
    Dye_Square = 72,
    Dye_Color = 80,
    Dye_Dye = 96,
    VertAndBomb_Normal = 97,
    VertAndBomb_Square = 98,
    VertAndBomb_Striped = 99,
    VertAndBomb_Color = 100,
    VertAndBomb_VertAndBomb = 101,
    Plane_Normal = 102,
    Plane_Plane = 103,
    Plane_BigBomb = 104,
    Plane_Color = 105,
    Plane_Striped = 106,
    Plane_Fish = 107,
};

// A swap that is allowed. When only one of the two pieces makes a match, it is the active cell's.
class SwapablePair {
public:
    SwapablePair(SwapType type, Ref<CellModel> activeCell, Ref<CellModel> passiveCell, Shared<MatchInfo> active = {},
                 Shared<MatchInfo> passive = {});

    static SwapType GetSwapType(const Ref<CellModel>& activeCell, const Ref<CellModel>& passiveCell);

    const SwapType type;
    const Ref<CellModel> activeCell;
    const Ref<CellModel> passiveCell;
    // The matches that each cell's piece makes where it lands; either may be empty.
    const Shared<MatchInfo> activeMatchInfo;
    const Shared<MatchInfo> passiveMatchInfo;
    const int weight;

    // Those of the two that are there.
    std::vector<Shared<MatchInfo>> Matches() const;
    std::string ToString() const;

private:
    int CalculateWeight() const;
};

} // namespace match3
