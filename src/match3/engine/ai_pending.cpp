/*
 * Gives five of AI's methods bodies that only call engine::Pending and return an empty value,
 * without reading the limits, the level or the cells.
 */
#include "match3/engine/ai.h"

#include "engine/core/pending.h"

namespace match3 {

std::vector<int> AI::GetDefaultColorWeights() const {
    engine::Pending("match3: engine");
    return {};
}

// The empty value is EliminateResult::None, the enum's first entry, so no match is rated as
// useful.
EliminateResult AI::EstimateEliminateResult(const std::vector<Ref<CellModel>>&, const LevelModel&) {
    engine::Pending("match3: engine");
    return {};
}

bool AI::GetEligibleCellsFromMusicNoteCellToExit(const Ref<CellModel>&, std::unordered_map<Ref<CellModel>, bool>&) {
    engine::Pending("match3: engine");
    return {};
}

EliminateResult AI::GetEliminateResult(const CellModel&, const LevelModel&, bool) {
    engine::Pending("match3: engine");
    return {};
}

EliminateResult AI::GetJamSpreadResult(const std::vector<Ref<CellModel>>&) {
    engine::Pending("match3: engine");
    return {};
}

} // namespace match3
