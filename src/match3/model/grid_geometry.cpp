/*
 * Builds, compares, intersects and prints rectangles that are stored as a lowest corner and two
 * spans, while callers mostly think in inclusive corners.
 */
#include "match3/model/grid_geometry.h"

#include <algorithm>

#include <fmt/format.h>

namespace match3 {

std::string GridPosition::ToString() const {
    return fmt::format("[GridPosition:({0},{1})]", row, col);
}

std::string GridSize::ToString() const {
    return fmt::format("[GridSize:({0},{1})]", rowSpan, colSpan);
}

GridRange GridRange::Get(int minR, int minC, int maxR, int maxC) {
    // Both ends count, so rows 2 to 5 give a span of 4. Reversed corners give a span of zero or
    // less, which `intersection` relies on.
    return {minR, minC, maxR - minR + 1, maxC - minC + 1};
}

GridRange GridRange::Get(int minR, int minC, GridSize size) {
    return {minR, minC, size.rowSpan, size.colSpan};
}

GridRange GridRange::Get(GridPosition pos1, GridPosition pos2) {
    // The pairs hold references into pos1 and pos2, which live until the end of the call. Corners
    // (5,1) and (2,4) give rows 2 to 5 and columns 1 to 4.
    const auto [minR, maxR] = std::minmax(pos1.row, pos2.row);
    const auto [minC, maxC] = std::minmax(pos1.col, pos2.col);
    return Get(minR, minC, maxR, maxC);
}

bool GridRange::Contains(const GridRange& other) const {
    return other.minRow >= minRow && other.maxRow() <= maxRow() && other.minCol >= minCol && other.maxCol() <= maxCol();
}

GridRange GridRange::intersection(const GridRange& other) const {
    const GridRange overlap = Get(std::max(minRow, other.minRow), std::max(minCol, other.minCol),
                                  std::min(maxRow(), other.maxRow()), std::min(maxCol(), other.maxCol()));
    // Rows 0 to 3 and 5 to 8 would overlap from 5 to 3, a span of -1, and so yield `invalid`.
    return overlap.rowSpan > 0 && overlap.colSpan > 0 ? overlap : invalid;
}

std::vector<GridPosition> GridRange::Positions() const {
    std::vector<GridPosition> positions;
    for (int row = minRow; row <= maxRow(); ++row) {
        for (int col = minCol; col <= maxCol(); ++col) {
            positions.push_back({row, col});
        }
    }
    return positions;
}

std::string GridRange::ToString() const {
    return fmt::format("[GridRange:({0},{1}), ({2},{3})]", minRow, minCol, maxRow(), maxCol());
}

} // namespace match3
