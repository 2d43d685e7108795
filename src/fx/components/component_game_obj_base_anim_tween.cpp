/*
 * Moves, turns and scales its own object once a delay has run out. The three tweens share one
 * name, so a single stop by name ends them all. The playing flag keeps Update from starting them
 * twice, and it is cleared on enabling so that the motion begins anew.
 */
#include "fx/components/component_game_obj_base_anim_tween.h"

REGISTER_COMPONENT(Component_GameObjBaseAnimTween);

namespace {

constexpr auto kTweenName = "BaseAnimTween";

} // namespace

void Component_GameObjBaseAnimTween::Describe(Fields& fields) {
    m_motion.Describe(fields);
    fields.Add("m_animTimeScale", m_animTimeScale);
    fields.Add("m_TweenScale", m_TweenScale);
}

void Component_GameObjBaseAnimTween::OnCreated() {
    if (m_motion.m_randomAnimDelayMax > 0)
        m_delayTimer = Timer(0, m_motion.m_randomAnimDelayMax);
}

void Component_GameObjBaseAnimTween::Update() {
    if (!m_enabled)
        return;
    // StartAnim resets the delay, so it also runs down during the motion. That has no effect until
    // the playing flag is cleared.
    if (m_delayTimer.Going())
        m_delayTimer.Update(Time::Delta());
    else if (!m_animationPlaying)
        StartAnim();
}

void Component_GameObjBaseAnimTween::StartAnim() {
    m_animationPlaying = true;
    if (m_motion.Moves()) {
        // When the setting is on, the object's own x scale sets the reach: at a scale of 0.5, a
        // move of 10 becomes 5.
        const float reach = m_motion.m_pullOverallMovementScaleFactorFromRoot ? Object()->LocalScale().x : 1;
        GameTween::MoveBy(Object(), kTweenName, m_motion.m_animTimePos, reach * m_motion.m_TweenPosX,
                          reach * m_motion.m_TweenPosY, LoopType::PingPong, m_motion.m_PosEase);
    }
    if (m_motion.m_TweenRot != 0) {
        GameTween::RotateBy(Object(), kTweenName, m_motion.m_animTimeRot, m_motion.m_TweenRot, m_motion.m_RotLoop,
                            m_motion.RotationEase());
    }
    if (m_TweenScale != 0)
        GameTween::ScaleBy(Object(), kTweenName, m_animTimeScale, m_TweenScale, LoopType::PingPong,
                           engine::Ease::InOutQuad);
    m_delayTimer.Reset();
}

void Component_GameObjBaseAnimTween::StopAnim() {
    // With the flag cleared and the component still enabled, Update starts the motion again after
    // the delay. DisableAnim is what keeps it stopped.
    m_animationPlaying = false;
    GameTween::StopByName(Object(), kTweenName);
    m_delayTimer.Reset();
}

void Component_GameObjBaseAnimTween::DisableAnim() {
    if (std::exchange(m_enabled, false))
        StopAnim();
}
