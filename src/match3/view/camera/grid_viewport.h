#pragma once

#include "engine/prelude.h"
#include "match3/model/grid_geometry.h"

namespace match3 {

class GridModel;

// The window of cells that the board camera shows. Cells that show only in part count as inside.
class GridViewport {
public:
    using Boards = std::vector<Shared<GridModel>>;

    GridViewport() = default;
    // Over all boards of a level, at the origin.
    GridViewport(Boards boards, GridSize size);
    // Over one of them.
    GridViewport(Boards boards, const GridModel& grid, GridSize size, Vector2 offset);

    GridSize size;
    GridSize totalSize; // Up to the last row and column that the boards reach.
    GridPosition start;
    GridPosition end; // The first cell past the window.
    // In cells: the first column and row, to two decimals, and the middle.
    float offsetX = 0;
    float offsetY = 0;
    float centerX = 0;
    float centerY = 0;

    void SetOffset(float x, float y);
    GridRange Range() const { return {start.row, start.col, end.row - start.row, end.col - start.col}; }

    bool IsIn(int row, int col) const { return Range().Contains(row, col); }
    bool IsIn(const GridRange& range) const;
    // Of the neighbour in that direction.
    bool IsIn(int row, int col, Vector2 dir) const;
    // Inside, and a cell of some board that is no shaft.
    bool IsCellValid(int row, int col) const;
    bool IsCellValidInLevelEditorMode(int row, int col, const GridModel& board) const;
    bool IsVisableAt(int row, int col, Vector2 dir) const;
    // Whether two cells of a board meet at one of its corners.
    bool HasVisableAngle(int row, int col) const;

private:
    Boards m_boards;
};

} // namespace match3
