/*
 * Carries a ticket from its cell to the train by timed states: Flying, a fade over the end of the
 * flight, Eliminate, where it is counted, and Died. SetState does the entry work and Update
 * watches the clock. trainHead must be set before Flying, but a ticket may enter Eliminate
 * directly and is then counted without a flight.
 */
#include "match3/mechanics/train/element_train_ticket.h"

#include "core/extensions/custom_extension.h"
#include "match3/engine/running.h"
#include "match3/mechanics/train/element_train_carriage.h"
#include "match3/mechanics/train/grid_toy_train.h"
#include "match3/mechanics/views/board_flight.h"
#include "match3/model/grid/grid_model.h"
#include "match3/view/effect_controller.h"
#include "match3/view/grid.h"

namespace match3 {

REGISTER_COMPONENT(ElementTrainTicket);

void ElementTrainTicket::SetState(State state) {
    m_state.Enter(state);
    switch (state) {
    case State::Still: return;
    case State::Flying: return Fly();
    // The train hears of the ticket as the fade begins, 0.35 s before the count; the head's own
    // wait of 0.2 s runs meanwhile.
    case State::FlyingFadeOut: return Running::Board().ToyTrain->OnTicketCollect();
    case State::Eliminate: return Arrive();
    case State::Died: DetachTrail(std::exchange(m_effFlyingObj, nullptr), this); return DestroySelf();
    }
}

void ElementTrainTicket::Fly() {
    constexpr int kSortingOrder = -40;
    const GridPosition head = trainHead->model()->Position();
    ShowAnim("flying", true);
    m_flyTime = FlightSeconds(model()->Position(), head, FLY_TIME_MIN, FLY_TIME_MAX);
    FlyAcrossBoard(this, Vector2(PlaceOf(head)) + Vector2(0, 0.5f), m_flyTime, "KeyCurve", kSortingOrder);
    m_effFlyingObj = AttachKeyTrail(this, m_flyTime);
}

void ElementTrainTicket::FadeOut() {
    const float faded = engine::Clamp01(m_state.time / FADE_OUT_TIME);
    // Halfway through, alpha is 0.55 and the scale 0.65; at the end they are 0.1 and 0.3.
    CustomExtension::SetAlpha(Object(), 1 - 0.9f * faded);
    Object()->SetLocalScale(Vector3(1 - 0.7f * faded));
    if (faded >= 1)
        SetState(State::Eliminate);
}

void ElementTrainTicket::Arrive() {
    ToyTrainModel& train = *Running::GridModel_().trainModel;
    ++train.ticketCount;
    Running::Board().RemoveFromMap(this);
    Running::Board().ShakeCurtain(train.GetTrainHeadCell());
    ShowElimAnim();
    RestoreSorting(this);
    Running::Effects().PlayElimElementEffect(this);
}

void ElementTrainTicket::Update() {
    m_state.Tick();
    // The fade takes the last 0.35 s of the flight, so a flight of 1 s starts it at 0.65 s.
    if (m_state.IsPast(State::Flying, m_flyTime - FADE_OUT_TIME))
        SetState(State::FlyingFadeOut);
    else if (m_state.Is(State::FlyingFadeOut))
        FadeOut();
    else if (m_state.IsPast(State::Eliminate, 1.5f))
        SetState(State::Died);
}

} // namespace match3
