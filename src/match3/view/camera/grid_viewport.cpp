/*
 * Works out which cells the camera's window covers and answers questions about them. SetOffset
 * derives the centre, start and end from the offset and size, so a change to either has to go
 * through it; the tests rest on that range and ask the boards what is visible.
 */
#include "match3/view/camera/grid_viewport.h"

#include "match3/model/grid/grid_model.h"
#include "match3/model/steps.h"

namespace match3 {
namespace {

float ToHundredths(float value) {
    // Keeps a tiny float error from adding a row or column: 3.0001 becomes 3, whose ceiling is 3
    // and not 4.
    return static_cast<float>(engine::RoundToInt(value * 100)) / 100;
}

} // namespace

GridViewport::GridViewport(Boards boards, GridSize size) : size(size), totalSize{1, 1}, m_boards(std::move(boards)) {
    // The parameter has been moved from by now, so the loop reads m_boards. Without boards
    // totalSize stays 1 by 1.
    for (const Shared<GridModel>& board : m_boards) {
        totalSize.rowSpan = std::max(totalSize.rowSpan, board->range.maxRow() + 1);
        totalSize.colSpan = std::max(totalSize.colSpan, board->range.maxCol() + 1);
    }
    SetOffset(0, 0);
}

GridViewport::GridViewport(Boards boards, const GridModel& grid, GridSize size, Vector2 offset)
    : size(size), totalSize{grid.range.maxRow() + 1, grid.range.maxCol() + 1}, m_boards(std::move(boards)) {
    SetOffset(offset.x, offset.y);
}

void GridViewport::SetOffset(float x, float y) {
    offsetX = ToHundredths(x);
    offsetY = ToHundredths(y);
    centerX = static_cast<float>(size.colSpan) / 2 + offsetX - 0.5f;
    centerY = static_cast<float>(size.rowSpan) / 2 + offsetY - 0.5f;
    // Rounded outwards to take in cells shown in part: 9 columns at offset 2.5 give start 2 and
    // end 12, ten columns, with centerX 6.5.
    start = {engine::FloorToInt(offsetY), engine::FloorToInt(offsetX)};
    end = {size.rowSpan + engine::CeilToInt(offsetY), size.colSpan + engine::CeilToInt(offsetX)};
}

bool GridViewport::IsIn(const GridRange& range) const {
    // Two opposite corners are enough, since range and window are both rectangles.
    return IsIn(range.minRow, range.minCol) && IsIn(range.maxRow(), range.maxCol());
}

bool GridViewport::IsIn(int row, int col, Vector2 dir) const {
    return IsIn(row + RowStep(dir), col + ColStep(dir));
}

bool GridViewport::IsCellValid(int row, int col) const {
    return std::ranges::any_of(m_boards,
                               [&](const auto& board) { return IsCellValidInLevelEditorMode(row, col, *board); });
}

bool GridViewport::IsCellValidInLevelEditorMode(int row, int col, const GridModel& board) const {
    return IsIn(row, col) && board.IsVisibleAt(row, col);
}

bool GridViewport::IsVisableAt(int row, int col, Vector2 dir) const {
    // A cell at the window's edge fails towards the outside, whatever the boards say.
    return IsIn(row, col) && IsIn(row, col, dir) &&
           std::ranges::any_of(m_boards, [&](const auto& board) { return board->IsVisibleAt(row, col, dir); });
}

bool GridViewport::HasVisableAngle(int row, int col) const {
    const Vector2 diagonals[] = {DirectionUtil::V2RightUp, DirectionUtil::V2LeftUp, DirectionUtil::V2RightDown,
                                 DirectionUtil::V2LeftDown};
    return std::ranges::any_of(diagonals, [&](Vector2 dir) { return IsVisableAt(row, col, dir); });
}

} // namespace match3
