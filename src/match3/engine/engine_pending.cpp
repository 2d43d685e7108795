#include "match3/engine/engine.h"

#include "engine/core/pending.h"

namespace match3 {

void Engine::SetCellRecvDelayTime(const GridRange&, float) {
    engine::Pending("match3: engine");
}

void Engine::SwapCell(const Ref<CellModel>&, const Ref<CellModel>&, bool, bool) {
    engine::Pending("match3: engine");
}

std::vector<Shared<ElementModel>> Engine::GetUnActiveCells(const GridModel&, ElementType, ElementColor, bool, int) {
    engine::Pending("match3: engine");
    return {};
}

} // namespace match3
