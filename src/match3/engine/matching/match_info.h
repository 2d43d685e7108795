#pragma once

#include <vector>

#include "engine/prelude.h"
#include "match3/model/grid_geometry.h"
#include "match3/model/types.h"

namespace match3 {

class CellModel;
class ElementModel;

// The values add up to the pattern of a cell at which several lines and squares meet.
enum class MatchType { None = 0, Horizontal = 1, Vertical = 2, Foursquare = 4 };

// One line or square of like pieces. Its first and last cell are opposite corners.
struct MatchModel {
    MatchType type = MatchType::None;
    ElementColor color = ElementColor::None;
    std::vector<Ref<CellModel>> cells;

    int count() const { return engine::CountOf(cells); }
    GridRange range() const;
    std::string ToString() const;
};

// One match to eliminate, and the special piece that it forms, if any.
struct MatchInfo {
    explicit MatchInfo(std::vector<Ref<CellModel>> cells);

    std::vector<Ref<CellModel>> matchCells;
    ElementColor color;
    bool containClock;

    Shared<ElementModel> complex;
    Ref<CellModel> complexCell;      // Where the piece was wished.
    Ref<CellModel> complexFixedCell; // Where it is placed.

    std::string ToString() const;
};

} // namespace match3
