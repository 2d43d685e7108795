#include "match3/bridge/match3_tutor_manager.h"

#include "match3/model/grid/cell_model.h"

bool Match3TutorManager::IsAllowMove(const Cell& cell) const {
    return !cell || !currTutor || engine::Contains(currTutor->ctrlCells, cell->Pos());
}

bool Match3TutorManager::CheckCellClickable(const std::vector<Cell>& cells) const {
    return !currTutor || std::ranges::none_of(cells, [&](const Cell& cell) { return IsAllowMove(cell); });
}
