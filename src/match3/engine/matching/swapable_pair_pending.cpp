/*
 * Defines the members of SwapablePair as calls to engine::Pending followed by value-initialized
 * results; as swapable_pair.cpp defines the same members, a program can link only one of the two.
 */
#include "match3/engine/matching/swapable_pair.h"

#include "engine/core/pending.h"

namespace match3 {

// The const type and weight need initializers, here None and 0; the arguments are ignored.
SwapablePair::SwapablePair(SwapType, Ref<CellModel>, Ref<CellModel>, Shared<MatchInfo>, Shared<MatchInfo>)
    : type(), weight() {
    engine::Pending("match3: engine");
}

SwapType SwapablePair::GetSwapType(const Ref<CellModel>&, const Ref<CellModel>&) {
    engine::Pending("match3: engine");
    return {};
}

std::vector<Shared<MatchInfo>> SwapablePair::Matches() const {
    engine::Pending("match3: engine");
    return {};
}

std::string SwapablePair::ToString() const {
    engine::Pending("match3: engine");
    return {};
}

int SwapablePair::CalculateWeight() const {
    engine::Pending("match3: engine");
    return {};
}

} // namespace match3
