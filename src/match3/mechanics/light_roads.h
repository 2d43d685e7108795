#pragma once

#include <map>

#include "match3/mechanics/path_find.h"
#include "match3/model/grid_geometry.h"

namespace match3 {

class CellModel;
class ElementModel;
class GridModel;

// The roads of light that carry power from the supplies to the bulbs. A cell whose piece is cleared is lit, and stays
// so if it is linked to a supply when the board comes to rest. A bulb that is reached uses its road up.
class LightRoads {
public:
    using Pieces = std::vector<Shared<ElementModel>>;

    // What a cell of the map holds
    static constexpr int kDark = 0;
    static constexpr int kLit = 1;
    static constexpr int kPending = 2; // Lit in this round.

    // `tiles` is the holder of the board's tiles, on which the road pieces are laid.
    LightRoads(Ref<GridModel> grid, const Ref<SceneObject>& tiles, Pieces lampes, Pieces powerSupplies);

    bool CheckLinkWithPower(GridPosition cell) const {
        return !ShortestRoad(cell, std::numeric_limits<int>::max()).empty();
    }
    // Whether any uncovered one is linked; never for fewer than a match.
    bool CheckLinkWithPower(const std::vector<Ref<CellModel>>& cells) const;
    bool CheckLinkWithPower(const Pieces& elements) const;

    // The road shows or hides only for the value `kLit`. Does nothing to the cells of bulbs and supplies.
    void LightRoad(GridPosition cell, bool light, int value);
    void UnLightAllUnlinkedRoad();
    // Confirms the pending cells, and keeps those lit that are linked.
    void CheckRoadLight();
    // Lights and counts every bulb that is linked.
    void CheckLightRoadLinked();

private:
    int& ValueAt(GridPosition cell);
    // To an uncovered supply, with both ends. Empty when none has fewer cells than `bound`.
    std::vector<GridPosition> ShortestRoad(GridPosition from, int bound) const;

    Ref<GridModel> m_grid;
    Pieces m_lampeList;
    Pieces m_powerSupplyList;
    PathFind::Map m_lightRoadMap; // From the board's first row and column.
    std::map<GridPosition, Ref<SceneObject>> m_roadPieces;
};

} // namespace match3
