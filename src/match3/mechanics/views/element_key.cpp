/*
 * Flies a key to its door, fades it out there, strikes the door's cell and then destroys the view.
 * Whoever starts the flight sets `door` first and then enters Flying; from there Update carries
 * the key through the states by time. The door itself adjusts the flight time, so that keys
 * heading for it arrive apart.
 */
#include "match3/mechanics/views/element_key.h"

#include "core/extensions/custom_extension.h"
#include "match3/engine/engine.h"
#include "match3/engine/running.h"
#include "match3/level/level_editor_manager.h"
#include "match3/mechanics/views/board_flight.h"
#include "match3/mechanics/views/element_door.h"
#include "match3/view/effect_controller.h"
#include "match3/view/grid.h"

namespace match3 {

REGISTER_COMPONENT(ElementKey);

void ElementKey::UpdateAnimSkin(std::string_view animName, bool loop, float startTime) {
    if (LevelEditorManager::IsInLevelEditorMode && element()->Color() == ElementColor::None)
        Element::UpdateAnimSkin(animName, loop, startTime);
    else
        SetAnimSkin(fmt::format("Balloon_{}", ToInt(element()->Color())), animName, loop, startTime);
}

void ElementKey::SetState(State state) {
    m_state.Enter(state);
    // Every state but Still takes the key off the map, while the view itself goes on until Died.
    if (state != State::Still)
        Running::Board().RemoveFromMap(this);
    switch (state) {
    case State::Flying: return Fly();
    case State::OpeningTheDoor: m_hasEliminatedDoor = false; return ShowAnim("Balloon_arrived");
    // The trail is a child of this view, so it is let go before DestroySelf. The exchange also
    // drops the stored reference.
    case State::Died: DetachTrail(std::exchange(m_effFlyingObj, nullptr), this); return DestroySelf();
    case State::Eliminate:
        ShowElimAnim();
        RestoreSorting(this);
        return Running::Effects().PlayElimElementEffect(this);
    default: return;
    }
}

void ElementKey::Fly() {
    constexpr int kSortingOrder = -40;
    const Vector2 kKeyhole{0.5f, 0.2f};
    if (!door)
        return SetState(State::Died);
    ShowAnim("Balloon_flying", true);
    const GridPosition target = door->model()->Position();
    // The result sets the curve, the trail and the fade alike. The door returns no less than 0.2 s
    // here, which still leaves 0.05 s of flight before the fade of 0.15 s begins.
    m_flyTime = door->CorrectFlyTime(FlightSeconds(model()->Position(), target, FLY_TIME_MIN, FLY_TIME_MAX));
    FlyAcrossBoard(this, Vector2(PlaceOf(target)) + kKeyhole, m_flyTime, "KeyCurve", kSortingOrder);
    m_effFlyingObj = AttachKeyTrail(this, m_flyTime);
}

// A booster may have broken the door meanwhile, and other pieces may have taken its place.
void ElementKey::OpenLock() const {
    if (door && !door->model()->IsDead())
        Engine::Instance()->EliminateCell(Running::CellOf(*door->element()), ElimSource::None);
}

void ElementKey::Update() {
    m_state.Tick();
    if (m_state.IsPast(State::Flying, m_flyTime - FADE_OUT_TIME)) {
        SetState(State::FlyingFadeOut);
    } else if (m_state.Is(State::FlyingFadeOut)) {
        // The fade covers the last stretch of the flight: 0.05 s into it, alpha is 1 - 0.05 /
        // 0.15, about 0.67.
        CustomExtension::SetAlpha(Object(), 1 - engine::Clamp01(m_state.time / FADE_OUT_TIME));
        // The exchange runs only once 0.1 s has passed, and lets the door be struck a single time.
        // On later updates this condition is false, so control reaches the check for 1 s below.
        if (m_state.time >= FADE_OUT_TIME)
            SetState(State::OpeningTheDoor);
    } else if (m_state.IsPast(State::OpeningTheDoor, 0.1f) && !std::exchange(m_hasEliminatedDoor, true)) {
        OpenLock();
    } else if (m_state.IsPast(State::OpeningTheDoor, 1) || m_state.IsPast(State::Eliminate, 1.5f)) {
        SetState(State::Died);
    }
}

} // namespace match3
