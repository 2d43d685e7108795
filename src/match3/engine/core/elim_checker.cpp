#include "match3/engine/core/elim_checker.h"

#include "match3/model/items/element_model.h"

namespace match3 {

int ElimChecker::GetElimTrack(ElimSource source) {
    using enum ElimSource;
    return Has(source, Match | Side | Bomb | ColorBomb) ? TrackCommon : TrackUnlimit;
}

bool ElimChecker::PassMultipleHit(ElimSource source, const Shared<ItemModel>& item, GridPosition hitPos) {
    const Shared<ElementModel> element = item.As<ElementModel>();
    const bool takesEverySideHit = element && !element->IsDead() && element->allowMultiSideElim;
    if ((Has(source, ElimSource::Side) && takesEverySideHit) || GetElimTrack(source) == TrackUnlimit) {
        return true;
    }
    // A piece of one cell may move between two hits, so its place does not count.
    return m_hits[item].insert(item->IsRanged() ? hitPos : GridPosition::invalid).second;
}

} // namespace match3
