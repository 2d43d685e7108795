/*
 * Formats one step's carried motion as a single line of text, with destCell left empty when there
 * is none.
 */
#include "match3/model/items/move_info.h"

#include "match3/model/grid/cell_model.h"
#include "match3/model/steps.h"

namespace match3 {

std::string MoveInfo::ToString() const {
    return fmt::format("[MoveInfo]v:{} destCell:{} lengthLeft:{} moveEndDir:{}", velocity,
                       destCell ? destCell->Pos().ToString() : "", lengthLeft, DirectionText(moveEndDirection));
}

} // namespace match3
