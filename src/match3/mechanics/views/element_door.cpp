/*
 * Shows a door that loses a padlock number per key and opens at the last one. OnHPChange selects
 * OpenLock or OpenDoor, and Update moves on from there by time, ending either in a flight to the
 * goal or in destruction. ShowCollectAnim decides between the two by storing an index, so it has
 * to be called before the opening has run its 1.267 s. Keys on their way share m_curFlyTimes,
 * which Update counts down and CorrectFlyTime uses to spread their arrivals.
 */
#include "match3/mechanics/views/element_door.h"

#include "engine/rig/rig.h"
#include "match3/engine/engine.h"
#include "match3/engine/running.h"
#include "match3/view/effect_controller.h"
#include "match3/view/grid.h"

namespace match3 {
namespace {

constexpr float kShortestFlight = 0.2f;

} // namespace

REGISTER_COMPONENT(ElementDoor);

void ElementDoor::Lock::Describe(Fields& fields) {
    fields.Add("lockNumber", lockNumber);
    fields.Add("shakeDelayTime", shakeDelayTime);
    fields.Add("clickDelayTime", clickDelayTime);
}

// The number's parent is shown in Still and hidden in Eliminate and InVisible. The other states
// leave it as it was, so a lock that shakes or is clicked keeps its present visibility.
void ElementDoor::Lock::SetState(State state) {
    m_state.Enter(state);
    if (state == State::Still || state == State::Eliminate || state == State::InVisible)
        lockNumber->Parent()->SetActive(state == State::Still);
}

void ElementDoor::Lock::Update() {
    m_state.Tick();
    if (m_state.IsPast(State::DelayBeforeShaking, shakeDelayTime))
        SetState(State::Shaking);
    else if (m_state.IsPast(State::DelayBeforeClick, clickDelayTime))
        SetState(State::Click);
    else if (m_state.IsPast(State::Shaking, 0.633f) || m_state.IsPast(State::Click, 0.667f))
        SetState(State::Still);
    else if (m_state.IsPast(State::Eliminate, 1.1f))
        SetState(State::InVisible);
}

void ElementDoor::Describe(Fields& fields) {
    fields.Add("doorLock", doorLock);
}

void ElementDoor::InitView() {
    Element::InitView();
    SetState(State::Still);
    ShowMissingKeys();
}

void ElementDoor::ShowMissingKeys() {
    // At most one lock shows: Hp 3 selects doorLock[2], and Hp 0 hides them all.
    for (int i = 0; i < engine::CountOf(doorLock); ++i)
        doorLock[i].SetState(i + 1 == model()->Hp() ? Lock::State::Still : Lock::State::InVisible);
}

void ElementDoor::SetState(State state) {
    m_state.Enter(state);
    switch (state) {
    // The random start keeps several doors from moving in step.
    case State::Still: return ShowAnim("shake2", true, engine::Random::Range(0.0f, 5.0f));
    case State::Click: return;
    case State::OpenLock: return ShowMissingKeys();
    case State::OpenDoor: return Open();
    case State::ShowForCollect: return ShowAnim("idle");
    case State::FlyingToTarget: return FlyToGoal();
    case State::Eliminate: ShowEffect("door_eliminate"); return ShowAnim("idle", false, 0, false);
    }
}

void ElementDoor::Open() {
    Running::Board().SetBetweenItemTopAndEffect(Object());
    ShowEffect("door_break_1");
    // A booster may have taken all its locks at once.
    ShowMissingKeys();
    // Has to follow ShowMissingKeys, which enters a state on every lock and would overwrite
    // Eliminate with InVisible.
    doorLock.at(0).SetState(Lock::State::Eliminate);
    ShowAnim("bomb", false, 0, false);
    OnRecycled();
    Running::Board().RemoveFromMap(this);
}

void ElementDoor::FlyToGoal() {
    SetIsGridMasked(false);
    Object()->SetLocalPosition({Vector2(Object()->LocalPosition()), 0});
    anim()->SetSortingLayer("AboveGrid");
    Running::Effects().ItemFlyToTargetByAnimCurve(Object(), m_collectIndex, false, 0, EffectController::CURVE_DOOR_FLY);
    ShowCollectFlyEffect(Object(), m_collectIndex, EffectController::CURVE_DOOR_FLY);
}

void ElementDoor::ShowEffect(std::string_view name) const {
    Running::ShowEffect(fmt::format("Effects/Particle/door/{}", name), PlaceOf(model()->Position()), 2.5f);
}

void ElementDoor::Update() {
    // All times shrink by the same amount, so the list stays sorted, latest first, without sorting
    // it again.
    for (float& seconds : m_curFlyTimes)
        seconds -= Time::Delta();
    std::erase_if(m_curFlyTimes, [](float seconds) { return seconds <= 0; });
    for (Lock& lock : doorLock)
        lock.Update();

    m_state.Tick();
    if (m_state.IsPast(State::Click, 1) || m_state.IsPast(State::OpenLock, 0.1f))
        SetState(State::Still);
    else if (m_state.IsPast(State::OpenDoor, 1.267f))
        SetState(m_collectIndex != -1 ? State::ShowForCollect : State::Eliminate);
    else if (m_state.IsPast(State::ShowForCollect, 0.02f))
        SetState(State::FlyingToTarget);
    else if (m_state.IsPast(State::Eliminate, 0.02f))
        DestroySelf();
}

void ElementDoor::OnHPChange() {
    if (model()->Hp() < model()->LastHp)
        SetState(model()->IsDead() ? State::OpenDoor : State::OpenLock);
}

void ElementDoor::ShowClickAnim() {
    if (m_state.Is(State::Click))
        SetState(State::Still);
    SetState(State::Click);
}

// Only stores the goal's index; the flight starts from Update once the door has opened. A negative
// index is refused and changes nothing.
bool ElementDoor::ShowCollectAnim(int index) {
    if (index < 0)
        return false;
    Engine::Instance()->SetCellRecvDelayTime(model()->Range(), 2);
    m_collectIndex = index;
    return true;
}

// Call it once per flight, since each call adds an entry. With no key on its way, the time is
// booked unchanged.
float ElementDoor::CorrectFlyTime(float seconds) {
    while (!m_curFlyTimes.empty()) {
        const auto sooner = std::ranges::find_if(m_curFlyTimes, [&](float other) { return seconds >= other; });
        if (sooner == m_curFlyTimes.end()) {
            // Every booked key arrives later, so this one is moved ahead of the soonest: 1.4
            // against 1.5 becomes 2.8 - 1.5 - 0.2 = 1.1. The floor of 0.2 s keeps the flight from
            // becoming zero or negative.
            seconds = std::max(2 * seconds - m_curFlyTimes.back() - ELIMINATE_GAP_TIME, kShortestFlight);
            break;
        }
        // Moves the key behind the nearest one that is not later. With 1.5 and 1.2 booked, 1.3
        // becomes 2.6 - 1.2 + 0.2 = 1.6. That is past 1.5, so another round gives 3.2 - 1.5 + 0.2
        // = 1.9. Each round passes at least one entry, so the loop ends.
        seconds = 2 * seconds - *sooner + ELIMINATE_GAP_TIME;
        if (sooner == m_curFlyTimes.begin() || seconds < *std::prev(sooner))
            break;
    }
    // Inserting in descending order keeps what the search above relies on: the first match is the
    // nearest earlier arrival.
    m_curFlyTimes.insert(std::ranges::lower_bound(m_curFlyTimes, seconds, std::greater()), seconds);
    return seconds;
}

} // namespace match3
