/*
 * Jitters an object each time a delay runs out, and puts it back where it was created when the
 * shaking ends. StartAnim arms the shake and StopAnim disarms it, while m_enabled decides whether
 * Update runs at all.
 */
#include "fx/components/component_ui_shake_anim.h"

#include "fx/tween/game_tween.h"

REGISTER_COMPONENT(Component_UI_ShakeAnim);

namespace {

constexpr auto kJitter = "BaseJitter";

} // namespace

void Component_UI_ShakeAnim::Describe(Fields& fields) {
    fields.Add("m_jitterAmount", m_jitterAmount);
    fields.Add("m_jitterDelayRange", m_jitterDelayRange);
    fields.Add("m_owner", m_owner);
}

// The local position, since the panel around it may still slide into place.
void Component_UI_ShakeAnim::OnCreated() {
    if (m_owner)
        m_originalPosition = m_owner->LocalPosition();
}

void Component_UI_ShakeAnim::EnableAnim() {
    m_enabled = true;
    StartAnim();
}

void Component_UI_ShakeAnim::DisableAnim(bool immediately) {
    // Only the first of several calls in a row stops anything.
    if (std::exchange(m_enabled, false))
        StopAnim(immediately);
}

void Component_UI_ShakeAnim::StartAnim() {
    if (m_jitterReady || m_jitterAmount == Vector2(0))
        return;
    // The range needs x below y: {2, 5} makes a timer, {3, 3} makes none, and Update then does
    // nothing.
    if (!m_jitterTimer && m_jitterDelayRange.x < m_jitterDelayRange.y)
        m_jitterTimer.emplace(m_jitterDelayRange.x, m_jitterDelayRange.y);
    m_jitterReady = true;
}

void Component_UI_ShakeAnim::StopAnim(bool immediately) {
    m_jitterReady = false;
    if (immediately)
        ComeToRest();
}

void Component_UI_ShakeAnim::Update() {
    if (!m_enabled || !m_jitterTimer || !m_jitterTimer->IsUpdateDone(Time::Delta()))
        return;
    if (m_jitterReady) {
        GameTween::ShakePosition(m_owner, kJitter, m_jitterAmount.x, m_jitterAmount.y);
        m_jitterTimer->Reset();
        m_hasShaken = true;
    } else if (m_hasShaken) {
        // Reached after StopAnim(false) while still enabled, once the delay that followed the last
        // shake is over.
        ComeToRest();
    }
}

void Component_UI_ShakeAnim::ComeToRest() {
    m_hasShaken = false;
    if (!m_owner)
        return;
    // The tween goes first, or it could move the object off its resting place again.
    GameTween::StopByName(m_owner, kJitter);
    m_owner->SetLocalPosition(m_originalPosition);
}
