/*
 * Calls engine::Pending and leaves every field at its default.
 */
#include "match3/engine/core/add_moves_data.h"

#include "engine/core/pending.h"

namespace match3 {

AddMovesData::AddMovesData(const engine::Json&) {
    engine::Pending("match3: engine");
}

} // namespace match3
