/*
 * Searches the board for cells and pieces on behalf of other engine code and changes neither. The
 * list queries filter first and then let Pick shuffle and cut the result, so a random choice is
 * drawn only from candidates that qualify. GetUnActiveCells is the exception in its source: it
 * goes through the views of the current level instead of the cells of a grid.
 */
#include "core/extensions/data_util.h"
#include "match3/engine/engine.h"
#include "match3/level/level_controller.h"
#include "match3/model/grid/grid_model.h"
#include "match3/view/grid.h"

namespace match3 {
namespace {

// ElementColor::None as the wanted color accepts every color.
bool IsOfKind(const ElementModel& element, ElementType type, ElementColor color) {
    return element.Type == type && (color == ElementColor::None || element.Color() == color);
}

// The amount is clamped to the list: asking for 10 of 4 returns 4, and zero or less returns none.
// Shuffling must precede the cut, or the same leading entries would be chosen each time.
template <class T>
std::vector<T> Pick(std::vector<T> found, bool randomOrder, int amount) {
    if (randomOrder) {
        DataUtil::ShuffleList(found, 0, engine::CountOf(found));
    }
    found.resize(std::clamp(amount, 0, engine::CountOf(found)));
    return found;
}

} // namespace

Engine::Cells Engine::GetActiveCells(const GridModel& grid, const CellFilter& filter, bool randomOrder, int amount) {
    Cells cells = grid.ActiveCells();
    if (filter) {
        std::erase_if(cells, std::not_fn(filter));
    }
    // Highest row first, with the order inside a row kept. Without shuffling, an amount of 2 from
    // rows 2, 5, 5 and 1 takes both cells of row 5.
    std::ranges::stable_sort(cells, std::greater(), [](const Cell& cell) { return cell->row; });
    return Pick(std::move(cells), randomOrder, amount);
}

Engine::Cells Engine::GetActiveCells(const GridModel& grid, ElementType type, ElementColor color, bool randomOrder,
                                     int amount) {
    const auto holdsOne = [&](const Cell& cell) { return cell->HasElement() && IsOfKind(*cell->Element, type, color); };
    return GetActiveCells(grid, holdsOne, randomOrder, amount);
}

// By the views, since a new piece that is still above the board is in no cell.
Engine::Pieces Engine::GetUnActiveCells(const GridModel& grid, ElementType type, ElementColor color, bool randomOrder,
                                        int amount) {
    // The views belong to the current level while the range comes from the grid argument, so the
    // two should describe the same board. Without a controller or a view the result is empty.
    const Ref<LevelController> controller = LevelController::Current();
    const Ref<match3::Grid> board = controller ? controller->CurrGridView() : nullptr;
    if (!board) {
        return {};
    }
    Pieces found;
    for (const auto& [item, view] : board->Items) {
        const Piece element = item.As<ElementModel>();
        if (element && IsOfKind(*element, type, color) && !grid.activeRange.Contains(element->Position())) {
            found.push_back(element);
        }
    }
    return Pick(std::move(found), randomOrder, amount);
}

// Starts from a square and trims its corners by steps from the centre, rows plus columns. At
// distance 2 a corner is 4 steps away and its neighbours on the edge 3, so cornerSize 1 drops just
// the corners and 2 drops those neighbours too.
Engine::Cells Engine::GetAdjacentCells(int row, int col, int distance, int amount, const CellFilter& filter,
                                       bool includeSelf, bool includeCorner, int cornerSize) const {
    Cells cells = Grid->CellsIn(GridRange::Get(row - distance, col - distance, row + distance, col + distance));
    std::erase_if(cells, [&](const Cell& cell) {
        const int fromCentre = cell->Pos().DistanceTo(row, col);
        const int fromNearestCorner = 2 * distance - fromCentre;
        return !Grid->IsActiveCell(cell) || (!includeSelf && fromCentre == 0) ||
               (!includeCorner && fromNearestCorner < cornerSize) || (filter && !filter(cell));
    });
    // Unlike in Pick, an amount of zero or less means no limit. Cells are drawn at random only if
    // there are too many.
    return amount > 0 && amount < engine::CountOf(cells) ? Pick(std::move(cells), true, amount) : cells;
}

// Null entries are skipped; the first cell with jam is returned, or null.
Engine::Cell Engine::HasJamInCellArrays(const Cells& cells) {
    const auto found = std::ranges::find_if(cells, [](const Cell& cell) { return cell && cell->HasJam; });
    return found == cells.end() ? nullptr : *found;
}

// A piece may cover several cells, so its whole range is compared with the cell. An empty text
// means that no mismatch was found.
std::string Engine::PrintCellsWithBadElem() const {
    std::string text;
    for (const Cell& cell : Grid->AllCells()) {
        if (cell->HasElement() && !cell->Element->Range().Contains(cell->Pos())) {
            text += fmt::format("-> Cell({0}, {1}) with bad elem({2}, {3})", cell->row, cell->col, cell->Element->Row,
                                cell->Element->Col);
        }
    }
    return text;
}

} // namespace match3
