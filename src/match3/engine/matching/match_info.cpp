/*
 * Derives the extent of a line or square and the fixed facts of a match from their cells, and
 * prints both for logs.
 */
#include "match3/engine/matching/match_info.h"

#include "match3/model/grid/cell_model.h"

namespace match3 {

// Relies on the order of the cells: a row from (2,1) to (2,4) gives one row and four columns.
GridRange MatchModel::range() const {
    return cells.empty() ? GridRange::invalid : GridRange::Get(cells.front()->Pos(), cells.back()->Pos());
}

std::string MatchModel::ToString() const {
    return fmt::format("[MatchModel: type={0}, color={1}, count={2}, range={3}]", EnumName(type), EnumName(color),
                       count(), range().ToString());
}

// Needs at least one cell, and a piece in the first; `at(0)` throws on an empty list. Colour and
// clock are read once, so they stay known after the cells are cleared.
MatchInfo::MatchInfo(std::vector<Ref<CellModel>> cells)
    : matchCells(std::move(cells)),
      color(matchCells.at(0)->Element->Color()),
      containClock(std::ranges::any_of(
          matchCells, [](const Ref<CellModel>& cell) { return cell->HasElement(ElementType::Clock); })) {}

std::string MatchInfo::ToString() const {
    const auto placeOf = [](const Ref<CellModel>& cell) { return cell ? cell->Pos().ToString() : "null"; };
    std::string text;
    for (size_t i = 0; i < matchCells.size(); ++i) {
        text += fmt::format("[{}] [{}]\n", i, placeOf(matchCells[i]));
    }
    return text + fmt::format("complex = {}\ncomplexCell = {}\ncomplexFixedCell = {}",
                              complex ? complex->ToString() : "null", placeOf(complexCell), placeOf(complexFixedCell));
}

} // namespace match3
