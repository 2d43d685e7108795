/*
 * Bodies that only call engine::Pending: the track comes out as 0, which equals TrackCommon, and
 * every hit is refused.
 */
#include "match3/engine/core/elim_checker.h"

#include "engine/core/pending.h"

namespace match3 {

int ElimChecker::GetElimTrack(ElimSource) {
    engine::Pending("match3: engine");
    return {};
}

bool ElimChecker::PassMultipleHit(ElimSource, const Shared<ItemModel>&, GridPosition) {
    engine::Pending("match3: engine");
    return {};
}

} // namespace match3
