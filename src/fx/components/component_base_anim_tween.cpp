/*
 * Runs an idle loop on a board object. While the object is at rest, Update lets a delay run out,
 * counts a few quiet frames and calls StartAnim, which launches the tweens and arms the twitch;
 * while anything moves, it clears that count and times the twitches instead. The bob and the
 * twitch act on the owner's animation target and the sway on the component's own object, so
 * stopping and testing for rest have to look at both. The second component waits until the first
 * can give its movement bounds, then holds the same animation target inside them.
 */
#include "fx/components/component_base_anim_tween.h"

#include "engine/tween/tweens.h"
#include "garden/objects/drawn_object.h"

REGISTER_COMPONENT(Component_BaseAnimTween);
REGISTER_COMPONENT(Component_LocalPositionFixer);

namespace {

constexpr auto kMove = "BaseAnimTweenMove";
constexpr auto kRotate = "BaseAnimTweenRotate";
constexpr auto kJitter = "BaseJitter";
constexpr float kDefaultPause = 3;
constexpr float kFullRootScale = 540;
constexpr float kIconJitterDelayShare = 0.2f;

} // namespace

void Component_BaseAnimTween::Describe(Fields& fields) {
    m_motion.Describe(fields);
    fields.Add("m_jitterAmount", m_jitterAmount);
    fields.Add("m_jitterDelayRange", m_jitterDelayRange);
}

// Runs on creation and again from StartAnim, StopAnim and GetMovementBounds. A cached owner
// returns at once, so the delay timer is not made afresh by later calls.
bool Component_BaseAnimTween::CacheOwnerAndDoSetupIfNeeded() {
    if (m_owner)
        return true;
    m_owner = GetComponent<DrawnObject>();
    if (!m_owner) {
        // With no board object there is nothing to animate, so the component removes itself and
        // callers must stop on false.
        Destroy(this);
        return false;
    }
    m_delayTimer = m_motion.m_randomAnimDelayMax > 0 ? Timer(0, m_motion.m_randomAnimDelayMax) : Timer(kDefaultPause);
    return true;
}

// An armed twitch counts as running even between two shakes, so such an object is at rest only
// after StopAnim has cleared the flag. The owner must be set before this is called.
bool Component_BaseAnimTween::IsAnimationStopped() const {
    // Whether an object is tweening is known without a search, so that comes before comparing its placement.
    return !m_jitterReady && !engine::Tweens::IsTweening(Object()) &&
           !engine::Tweens::IsTweening(m_owner->LocalPositionAnimTarget()) && m_owner->AtOriginalLocalTransform();
}

void Component_BaseAnimTween::Update() {
    if (!m_enabled || !m_owner)
        return;
    if (!IsAnimationStopped()) {
        // Any motion starts the count over, so no movement may fall between the quiet frames that
        // lead to a restart.
        m_numFramesWithNoAnim = 0;
        Update_Jitter();
        // With no twitch to time, nothing changes here while the object itself turns, as a plant does for good.
        if (!Jitters() && engine::Tweens::IsTweening(Object()))
            SleepWhileTweening(Object());
    } else if (m_delayTimer.Going()) {
        m_delayTimer.Update(Time::Delta());
    } else if (++m_numFramesWithNoAnim >= k_replayAnimFrameTimeout) {
        StartAnim();
    }
}

void Component_BaseAnimTween::StartAnim() {
    if (!CacheOwnerAndDoSetupIfNeeded())
        return;
    if (!IsDrawnObjectIcon)
        StartTweens();
    if (Jitters()) {
        const float shortest = m_jitterDelayRange.x;
        const float longest = m_jitterDelayRange.y;
        // Made once and kept for later starts, so the icon flag must be set before the first. An
        // icon's longest wait is a fifth of the configured one, though not below the shortest: 2
        // to 20 becomes 2 to 4, and 5 to 20 becomes 5 to 5.
        if (!m_jitterTimer)
            m_jitterTimer.emplace(shortest,
                                  IsDrawnObjectIcon ? std::max(shortest, kIconJitterDelayShare * longest) : longest);
        m_jitterReady = true;
    }
    m_delayTimer.Reset();
    m_startAnim = true;
}

// The bob moves the position-animation target, which labels follow and which other animations put back at rest. Both
// hold still while the object is out of view, where a crowded garden would pay for thousands that nobody sees.
void Component_BaseAnimTween::StartTweens() const {
    if (m_motion.Moves()) {
        const bool byRoot = m_motion.m_pullOverallMovementScaleFactorFromRoot;
        // The reach follows the root's scale against 540: a root at 270 halves the bob, and one at
        // 540 leaves it whole. Following the root also doubles the bob's time below.
        const float reach = byRoot ? m_owner->Root()->LocalScale().x / kFullRootScale : 1;
        GameTween::MoveTo(m_owner->LocalPositionAnimTarget(), kMove, true,
                          m_motion.m_animTimePos * (byRoot ? 2.0f : 1.0f), reach * m_motion.m_TweenPosX,
                          reach * m_motion.m_TweenPosY, LoopType::PingPong, m_motion.m_PosEase)
            .OnlyWhileSeen();
    }
    if (m_motion.m_TweenRot != 0) {
        GameTween::RotateTo(Object(), kRotate, m_motion.m_animTimeRot, m_motion.m_TweenRot, m_motion.m_RotLoop,
                            m_motion.RotationEase())
            .OnlyWhileSeen();
    }
}

void Component_BaseAnimTween::Update_Jitter() {
    // The timer exists only once StartAnim has run with a jitter amount set.
    if (!m_jitterTimer || !m_jitterTimer->IsUpdateDone(Time::Delta()))
        return;
    GameTween::ShakePosition(m_owner->LocalPositionAnimTarget(), kJitter, m_jitterAmount.x, m_jitterAmount.y);
    m_jitterTimer->Reset();
}

// Tweens are stopped by name, and only for the kinds of motion that the settings turn on.
void Component_BaseAnimTween::StopAnim() {
    if (!CacheOwnerAndDoSetupIfNeeded())
        return;
    if (m_motion.Moves())
        GameTween::StopByName(m_owner->LocalPositionAnimTarget(), kMove);
    if (m_motion.m_TweenRot != 0)
        GameTween::StopByName(Object(), kRotate);
    StopJitter();
    // The wait starts over, so the motion does not come back on the first still frames.
    m_delayTimer.Reset();
}

void Component_BaseAnimTween::StopJitter() {
    // Until this is cleared IsAnimationStopped cannot answer true, and the idle motion would not
    // restart by itself.
    m_jitterReady = false;
    if (Jitters())
        GameTween::StopByName(m_owner->LocalPositionAnimTarget(), kJitter);
}

void Component_BaseAnimTween::DisableAnim() {
    // The exchange makes a repeated call do nothing: the motion is stopped only on the change from
    // enabled to disabled.
    if (std::exchange(m_enabled, false))
        StopAnim();
}

std::optional<UberBounds> Component_BaseAnimTween::GetMovementBounds() {
    if (!CacheOwnerAndDoSetupIfNeeded())
        return std::nullopt;
    // Measured from the original position and not the present one, so a call in the middle of a
    // bob gives the same area.
    return m_motion.BoundsFrom(m_owner->m_originalPosition);
}

void Component_LocalPositionFixer::OnStarted() {
    m_baseTween = GetComponent<Component_BaseAnimTween>();
    if (const auto owner = GetComponent<DrawnObject>())
        m_localPositionAnimTarget = owner->LocalPositionAnimTarget();
}

void Component_LocalPositionFixer::Update() {
    if (!m_localPositionAnimTarget || !m_baseTween)
        return Destroy(this);
    if (!m_allowedTweenMovementBounds) {
        // Counting down from 5, the bounds are first asked for on the fifth update. If none come
        // back, the refilled counter asks again five updates later.
        if (--m_frameDelay == 0) {
            m_allowedTweenMovementBounds = m_baseTween->GetMovementBounds();
            m_frameDelay = kFramesToWait;
        }
        return;
    }
    const UberBounds& bounds = *m_allowedTweenMovementBounds;
    const Vector3 position = m_localPositionAnimTarget->LocalPosition();
    // Only x and y are held. As z passes through unchanged, the comparison below differs only when
    // x or y lay outside.
    const Vector3 inside{engine::Clamp(position.x, bounds.Left, bounds.Right),
                         engine::Clamp(position.y, bounds.Bottom, bounds.Top), position.z};
    if (inside != position)
        m_localPositionAnimTarget->SetLocalPosition(inside);
}
