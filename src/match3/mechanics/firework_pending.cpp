/*
 * Reports the firework's target filter as pending and accepts no cell.
 */
#include "match3/mechanics/firework.h"

#include "engine/core/pending.h"

namespace match3 {

bool ElimFireWorkCmd::VerifyFireWorkTargetFilter(const Ref<CellModel>&) {
    engine::Pending("match3: engine");
    return {};
}

} // namespace match3
