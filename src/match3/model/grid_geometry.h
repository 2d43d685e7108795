#pragma once

#include <compare>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

// Places and areas of the board. Rows count upward, columns to the right.
namespace match3 {

// One cell. Ordered row by row, so that it can key a map.
struct GridPosition {
    int row = 0;
    int col = 0;

    static const GridPosition invalid;

    constexpr GridPosition Add(int deltaR, int deltaC) const { return {row + deltaR, col + deltaC}; }
    // The Manhattan distance.
    int DistanceTo(int r, int c) const { return std::abs(row - r) + std::abs(col - c); }

    int GetHashCode() const { return row ^ (col << 2); }
    std::string ToString() const;
    constexpr auto operator<=>(const GridPosition&) const = default;
};

inline constexpr GridPosition GridPosition::invalid{-1, -1};

// A number of rows and columns.
struct GridSize {
    int rowSpan = 0;
    int colSpan = 0;

    static const GridSize zero;
    static const GridSize foursquare;

    int GetHashCode() const { return rowSpan ^ (colSpan << 2); }
    std::string ToString() const;
    constexpr bool operator==(const GridSize&) const = default;
};

inline constexpr GridSize GridSize::zero{0, 0};
inline constexpr GridSize GridSize::foursquare{2, 2};

// A rectangle of cells.
struct GridRange {
    int minRow = 0;
    int minCol = 0;
    int rowSpan = 0;
    int colSpan = 0;

    // Not empty: it covers (-1, -1) to (0, 0). Test isValid() before using a range that may be this one.
    static const GridRange invalid;

    // From inclusive corners, which are not reordered.
    static GridRange Get(int minR, int minC, int maxR, int maxC);
    static GridRange Get(int minR, int minC, GridSize size);
    // The smallest range that holds both positions.
    static GridRange Get(GridPosition pos1, GridPosition pos2);

    // The last row and column inside the range. Setting them changes the spans.
    constexpr int maxRow() const { return minRow + rowSpan - 1; }
    constexpr int maxCol() const { return minCol + colSpan - 1; }
    constexpr void SetMaxRow(int row) { rowSpan = row - minRow + 1; }
    constexpr void SetMaxCol(int col) { colSpan = col - minCol + 1; }

    constexpr bool Contains(int row, int col) const {
        return row >= minRow && row < minRow + rowSpan && col >= minCol && col < minCol + colSpan;
    }
    constexpr bool Contains(GridPosition pos) const { return Contains(pos.row, pos.col); }
    bool Contains(const GridRange& other) const;

    // The overlap, or `invalid` when the two share no cell.
    GridRange intersection(const GridRange& other) const;
    bool isValid() const { return *this != invalid; }

    // Every position of the range, row by row from the lowest, left to right.
    std::vector<GridPosition> Positions() const;

    int GetHashCode() const { return minRow ^ (rowSpan << 2) ^ (minCol >> 2) ^ (colSpan >> 1); }
    std::string ToString() const;
    constexpr bool operator==(const GridRange&) const = default;
};

inline constexpr GridRange GridRange::invalid{-1, -1, 2, 2};

} // namespace match3

template <>
struct std::hash<match3::GridPosition> {
    std::size_t operator()(match3::GridPosition pos) const { return static_cast<std::size_t>(pos.GetHashCode()); }
};
