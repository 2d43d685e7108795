/*
 * Switches a lamp from closed to lit on its first hit, and later removes its piece after a delay
 * set from outside. OnHPChange starts the lighting, DelayToDie starts the wait, and Update ends
 * both by time.
 */
#include "match3/mechanics/views/element_lamp.h"

#include "match3/engine/engine.h"
#include "match3/engine/running.h"

namespace match3 {

REGISTER_COMPONENT(ElementLamp);

void ElementLamp::InitView() {
    Element::InitView();
    // A model that is already dead gets a fixed picture and enters no state, so the clock has
    // nothing to advance.
    if (model()->IsDead())
        SetAnimSkin("default", "daoju");
    else
        SetState(State::Closed);
}

void ElementLamp::SetState(State state) {
    m_state.Enter(state);
    switch (state) {
    case State::Closed: return SetAnimSkin("default", "1normal", true, engine::Random::Range(0.0f, 4.0f));
    case State::Opening:
        Running::ShowEffect("Effects/Particle/lamp/Lamp_eliminate", PlaceOf(model()->Position()), 1.5f);
        return ShowAnim("1-2");
    case State::Opened: return SetAnimSkin("default", "2normal", true);
    case State::Died:
        // The invincibility is lifted before the cell is struck, as the hit would otherwise meet
        // an invincible piece. A model that is already dead is not struck again.
        model()->SetIsInvincible(false);
        if (!model()->IsDead())
            Engine::Instance()->EliminateCell(Running::CellOf(*element()), ElimSource::Undefined);
        return;
    default: return;
    }
}

void ElementLamp::DelayToDie(float delay) {
    m_delayToDieTime = delay;
    SetState(State::WaitingToDie);
}

void ElementLamp::OnHPChange() {
    if (model()->IsDead())
        Element::OnHPChange();
    else if (model()->Hp() == 1 && model()->LastHp > 1 && m_state.Is(State::Closed))
        SetState(State::Opening);
}

void ElementLamp::Update() {
    m_state.Tick();
    if (m_state.IsPast(State::Opening, 0.833f))
        SetState(State::Opened);
    else if (m_state.IsPast(State::WaitingToDie, m_delayToDieTime))
        SetState(State::Died);
}

} // namespace match3
