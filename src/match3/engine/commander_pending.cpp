#include "match3/engine/commander.h"

#include "engine/core/pending.h"

namespace match3 {

bool Commander::IsContainDelayRecvs(const CellModel*) const {
    engine::Pending("match3: engine");
    return {};
}

bool Commander::ContainsSwapBlockingCommand() const {
    engine::Pending("match3: engine");
    return {};
}

} // namespace match3
