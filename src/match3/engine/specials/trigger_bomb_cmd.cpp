/*
 * Sets off a list of bombs one by one, m_interval apart, and ends on the first update that finds
 * the list empty.
 */
#include "match3/engine/specials/trigger_bomb_cmd.h"

#include "match3/engine/engine.h"
#include "match3/engine/running.h"
#include "match3/model/grid/cell_model.h"

namespace match3 {

void TriggerBombCmd::Start() {
    // Update takes bombs from the back, so the colour bombs, moved to the end, go first.
    std::ranges::stable_partition(m_elementBombList,
                                  [](const Shared<ElementModel>& bomb) { return !bomb->IsColorBomb(); });
}

void TriggerBombCmd::Update(float deltaTime) {
    if (m_elementBombList.empty()) {
        Done();
        return;
    }
    m_timer -= deltaTime;
    if (m_timer >= 0) {
        return;
    }
    const Shared<ElementModel> bomb = m_elementBombList.back();
    m_elementBombList.pop_back();
    const Ref<CellModel> cell = Running::CellOf(*bomb);
    // A bomb that has left its cell or is locked is dropped without resetting the timer, so the
    // next one is tried on the following update.
    if (cell && cell->Element == bomb && !bomb->IsElimLocked()) {
        Engine::Instance()->EliminateCell(cell, ElimSource::Undefined);
        Engine::Instance()->StartSideEliminate();
        m_timer = m_interval;
    }
}

} // namespace match3
