/*
 * Stores the walls of the board and tells whether they stop a step. Keys are doubled coordinates:
 * a cell (row, col) sits at (2 * row, 2 * col), and the wall between two neighbours has the key
 * halfway, odd in one part and even in the other. Both neighbours thus find the same wall: (3, 4)
 * looking up and (4, 4) looking down both reach (7, 8). The overloads turn directions, gravity or
 * pairs of cells into a row and column step for one shared test.
 */
#include "match3/model/grid/grid_model.h"

#include "match3/model/steps.h"

namespace match3 {

void GridModel::InitBorders() {
    for (const auto& [key1, line] : conf.borders) {
        for (const auto& [key2, record] : line) {
            SetBorder(key1, key2, MakeShared<BorderModel>(key1, key2, record));
        }
    }
}

Shared<BorderModel> GridModel::GetBorder(int key1, int key2) const {
    const auto* line = borders.Find(key1);
    return line ? line->Get(key2) : nullptr;
}

Shared<BorderModel> GridModel::GetBorder(int row, int col, Direction side) const {
    const Vector2 step = DirectionUtil::DirToV2(side);
    // Just one part of the step may be nonzero. A diagonal or a zero step would name a corner or
    // the cell itself, so it gives null.
    const bool isStraight = (RowStep(step) == 0) != (ColStep(step) == 0);
    return isStraight ? GetBorder(2 * row + RowStep(step), 2 * col + ColStep(step)) : nullptr;
}

void GridModel::SetBorder(int key1, int key2, Shared<BorderModel> border) {
    borders.GetOrAdd(key1).Set(key2, std::move(border));
}

bool GridModel::RemoveBorder(int key1, int key2) {
    auto* line = borders.Find(key1);
    if (!line || !line->Remove(key2)) {
        return false;
    }
    // The line goes with its last wall, so that removal leaves no empty line in the map.
    if (line->IsEmpty()) {
        borders.Remove(key1);
    }
    return true;
}

std::vector<Shared<BorderModel>> GridModel::GetRectBorders(int minRow, int maxRow, int minCol, int maxCol,
                                                           bool hasOutSide) const {
    std::vector<Shared<BorderModel>> found;
    const auto take = [&](int key1, int key2) {
        if (Shared<BorderModel> border = GetBorder(key1, key2)) {
            found.push_back(std::move(border));
        }
    };
    // For columns 2 to 4 the keys run over 3, 5, 7, 9 with the outer walls and over 5, 7 without
    // them. For a single column without them the range is empty.
    const int reach = hasOutSide ? 1 : -1;
    for (int row = minRow; row <= maxRow; ++row) {
        for (int key = 2 * minCol - reach; key <= 2 * maxCol + reach; key += 2) {
            take(2 * row, key);
        }
    }
    for (int col = minCol; col <= maxCol; ++col) {
        for (int key = 2 * minRow - reach; key <= 2 * maxRow + reach; key += 2) {
            take(key, 2 * col);
        }
    }
    return found;
}

std::vector<Shared<BorderModel>> GridModel::GetRectBorders(const std::vector<Ref<CellModel>>& cells,
                                                           bool hasOutSide) const {
    // One cell gives an empty list even when outer walls are asked for. The check also keeps
    // minmax from an empty range, which it does not allow.
    if (cells.size() < 2) {
        return {};
    }
    const auto [lowest, highest] = std::ranges::minmax(cells, {}, [](const auto& cell) { return cell->row; });
    const auto [leftmost, rightmost] = std::ranges::minmax(cells, {}, [](const auto& cell) { return cell->col; });
    return GetRectBorders(lowest->row, highest->row, leftmost->col, rightmost->col, hasOutSide);
}

bool GridModel::IsBorderBlock(int baseRow, int baseCol, int dRow, int dCol) const {
    const auto blocksRowStep = [&](int col) { return GetBorder(2 * baseRow + dRow, 2 * col) != nullptr; };
    const auto blocksColStep = [&](int row) { return GetBorder(2 * row, 2 * baseCol + dCol) != nullptr; };
    // A difference other than 1 or -1 is not tested on its axis, so two cells further apart in a
    // straight line count as not blocked.
    const bool changesRow = std::abs(dRow) == 1;
    const bool changesCol = std::abs(dCol) == 1;
    if (changesRow && changesCol) {
        // From (2, 3) to (3, 4), the way by row first meets the walls (5, 6) and (6, 7), and the
        // way by column first meets (4, 7) and (5, 8). One wall on each way is enough to block.
        const bool rowFirst = blocksRowStep(baseCol) || blocksColStep(baseRow + dRow);
        const bool colFirst = blocksColStep(baseRow) || blocksRowStep(baseCol + dCol);
        return rowFirst && colFirst;
    }
    return (changesRow && blocksRowStep(baseCol)) || (changesCol && blocksColStep(baseRow));
}

bool GridModel::IsBorderBlock(int baseRow, int baseCol, Direction direction) const {
    const Vector2 step = DirectionUtil::DirToV2(direction);
    return IsBorderBlock(baseRow, baseCol, RowStep(step), ColStep(step));
}

bool GridModel::IsBorderBlock(const Ref<CellModel>& cell, bool alongGravity) const {
    if (!cell) {
        return false;
    }
    const Vector2 step = alongGravity ? cell->direction : -cell->direction;
    return IsBorderBlock(cell->row, cell->col, RowStep(step), ColStep(step));
}

bool GridModel::IsBorderBlock(const Ref<CellModel>& a, const Ref<CellModel>& b) const {
    if (!a || !b) {
        return false;
    }
    if (TwoCellLinkedByPortal(a, b)) {
        // Linked cells need not be neighbours, so each is tested at its own mouth: the entrance on
        // the side that its gravity points to, the exit on the opposite side. The order of a and b
        // makes no difference.
        return IsBorderBlock(a, a->IsInTeleporter()) || IsBorderBlock(b, b->IsInTeleporter());
    }
    return IsBorderBlock(a->row, a->col, b->row - a->row, b->col - a->col);
}

} // namespace match3
