/*
 * Clears a key by letting its view fly to a door. Start picks the door and sets the view's state,
 * and Update then waits for the view. A key without a view or a door ends at the first update.
 */
#include "match3/mechanics/keys.h"

#include "match3/engine/engine.h"
#include "match3/engine/running.h"
#include "match3/mechanics/views/element_door.h"
#include "match3/mechanics/views/element_key.h"
#include "match3/model/grid/grid_model.h"

namespace match3 {

void Engine::ElimElementKey(const Piece& key) {
    Commander_.Run<ElimKeyCmd>(key);
}

void ElimKeyCmd::Start() {
    ElimElementCmd::Start();
    m_key = m_view.As<ElementKey>();
    if (!m_key)
        return;
    m_door = Running::ViewOf(Running::GridModel_().GetDoor()).As<ElementDoor>();
    m_key->door = m_door;
    m_key->SetState(m_door ? ElementKey::State::Flying : ElementKey::State::Eliminate);
}

void ElimKeyCmd::Update(float) {
    if (!m_key || !m_door || m_key->IsDone())
        Done();
}

} // namespace match3
