/*
 * Plays the clip that belongs to a curtain's state and carries that state back to the model.
 * InitView reads the model once; from then on Update overwrites `isOpen` from the view. A move
 * ends through FinishMove, called by the timer or by the end of a clip, and shaking plays a clip
 * without touching the state.
 */
#include "match3/view/board/curtain_view.h"

#include "core/extensions/custom_extension.h"
#include "engine/rig/rig.h"
#include "match3/model/items/fixtures.h"

namespace match3 {
namespace {

constexpr float kOpeningSeconds = 1.533f;
constexpr float kClosingSeconds = 1.267f;

} // namespace

REGISTER_COMPONENT(CurtainView);

void CurtainView::Describe(Fields& fields) {
    fields.Add("shadowAnim", shadowAnim);
}

void CurtainView::InitView() {
    ItemView::InitView();
    SetState(model().As<CurtainModel>()->isOpen ? State::Opend : State::Closed);
}

void CurtainView::SetState(State state) {
    // In the order of State, whose value is the index.
    constexpr std::string_view kClips[] = {ANIM_NAME_OPENED, ANIM_NAME_CLOSED, ANIM_NAME_OPENING, ANIM_NAME_CLOSING};
    m_state = state;
    m_stateTime = 0;
    ShowAnimWithShadow(kClips[static_cast<int>(state)]);
}

void CurtainView::Update() {
    if (!model())
        return;
    m_stateTime += Time::Delta();
    model().As<CurtainModel>()->isOpen = IsOpen();
    // At rest this also comes true, but FinishMove changes only the two moving states.
    if (m_stateTime >= (IsOpen() ? kOpeningSeconds : kClosingSeconds))
        FinishMove();
}

void CurtainView::FinishMove() {
    if (m_state == State::Opening)
        SetState(State::Opend);
    else if (m_state == State::Closing)
        SetState(State::Closed);
}

void CurtainView::Shake(bool onlyWhenClosed) {
    if (Time::RealNow() - m_lastShakeTimePoint <= MIN_TIME_BETWEEN_SHAKE)
        return;
    // The time is also taken while the curtain moves, when no clip plays.
    m_lastShakeTimePoint = Time::RealNow();
    if (m_state == State::Closed)
        ShowAnimWithShadow(ANIM_AFFECTED_CLOSED);
    else if (m_state == State::Opend && !onlyWhenClosed)
        ShowAnimWithShadow(ANIM_AFFECTED_OPENED);
}

void CurtainView::ShowAnimWithShadow(std::string_view name) {
    ShowAnim(name);
    if (shadowAnim)
        CustomExtension::ShowSpineAnim(shadowAnim->Object(), name);
}

} // namespace match3
