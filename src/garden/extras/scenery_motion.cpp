/*
 * Moves and dresses the figures of the scenery: a bobbing motion, a turn towards the direction of
 * travel, a self-renewing idle animation and a change of skin. The bobbing runs as a routine that
 * waits on an endless tween, so both must be stopped together. The turn is worked out anew in each
 * LateUpdate from the last position. The idle animation keeps itself going, since the end of one
 * play starts the next.
 */
#include "garden/extras/scenery_motion.h"

#include "core/globals/globals.h"
#include "engine/rig/rig.h"
#include "engine/tween/tweens.h"

using engine::Tweens;

REGISTER_COMPONENT(QzFlying);
REGISTER_COMPONENT(QzRotator);
REGISTER_COMPONENT(NPCRigAnim);
REGISTER_COMPONENT(Component_ClothesVisuals);

void QzFlying::Describe(Fields& fields) {
    fields.Add("displacementY", displacementY);
    fields.Add("animationDuration", animationDuration);
}

void QzFlying::Init(float displacement, float duration, RangeF delayRange) {
    displacementY = displacement;
    animationDuration = duration;
    animationDelayRange = delayRange;
}

void QzFlying::StartFlying() {
    // Stopping first keeps a second call from leaving two loops at work on one object. It also
    // disables the component, so SetEnabled must follow it, and must come before the routine,
    // whose loop tests IsEnabled at once.
    StopFlying();
    SetEnabled(true);
    StartRoutine(FlyingLoop());
}

void QzFlying::StopFlying() {
    SetEnabled(false);
    StopAllRoutines();
    // The tween is an object of its own, so ending the routine that waits on it is not enough.
    m_bobbing.Kill();
}

Routine QzFlying::FlyingLoop() {
    while (IsEnabled()) {
        co_await WaitSeconds(animationDelayRange.Random());
        // The move is relative: from a height of 1 with a displacement of 0.5 it swings between 1
        // and 1.5. It loops forever, so the wait below does not end by the tween running out.
        m_bobbing = Tweens::LocalMove(Object(), {0, displacementY, 0}, animationDuration, engine::Axes::Y)
                        .SetRelative()
                        .SetEase(engine::Ease::InOutQuad)
                        .SetLoops(engine::Tween::kForever, engine::LoopMode::PingPong);
        co_await m_bobbing;
    }
}

void QzRotator::OnStarted() {
    m_previousPosition = Object()->Position();
    m_unflippedRotation = Object()->LocalEulerAngles();
}

void QzRotator::LateUpdate() {
    // Switching Enabled off still lets a flip that is under way finish.
    if (Enabled)
        FlipIfNeeded();
    if (InTheMiddleOfAFlip())
        ContinueFlip();
    // Recorded last, since the flip test needs the position of the frame before. It is recorded
    // while Enabled is off too, so that switching on again does not count the whole distance moved
    // meanwhile.
    m_previousPosition = Object()->Position();
}

void QzRotator::FlipIfNeeded_BasedOnMovement() {
    const float moved = Object()->Position().x - m_previousPosition.x;
    // Standing still changes nothing. A turn back in the middle of a flip reverses it from the
    // angle reached, because the flipping states differ from the settled ones tested here.
    if (moved > 0 && m_facing != FacingDirectionID::Right)
        m_facing = FacingDirectionID::FlippingRight;
    else if (moved < 0 && m_facing != FacingDirectionID::Left)
        m_facing = FacingDirectionID::FlippingLeft;
}

void QzRotator::ContinueFlip() {
    const bool toRight = m_facing == FacingDirectionID::FlippingRight;
    const float step = (toRight ? k_degreesPerSecond : -k_degreesPerSecond) * Time::Delta();
    // At 900 degrees a second a full flip takes 0.2 seconds; a frame of 0.05 seconds turns 45
    // degrees. The clamp makes the last step land on 0 or 180 exactly, where the test below ends
    // the flip.
    SetYRotation(std::clamp(m_degrees + step, 0.0f, 180.0f));
    if (toRight ? m_degrees >= 180 : m_degrees <= 0)
        m_facing = toRight ? FacingDirectionID::Right : FacingDirectionID::Left;
}

void QzRotator::SetYRotation(float newDegrees) {
    m_degrees = newDegrees;
    // The tilt about x and z is kept from the start, so just the vertical angle changes.
    Object()->SetLocalEulerAngles({m_unflippedRotation.x, m_degrees, m_unflippedRotation.z});
}

void NPCRigAnim::OnEnabled() {
    skeletonAnimation->SetNotifiesVisibility(true);
    skeletonAnimation->ClearTracks();
    AutoPlayAnim();
}

void NPCRigAnim::OnDisabled() {
    if (skeletonAnimation)
        skeletonAnimation->ClearTracks();
}

void NPCRigAnim::OnBecameVisible() {
    skeletonAnimation->frozen = false;
}

void NPCRigAnim::OnBecameInvisible() {
    skeletonAnimation->frozen = true;
}

void NPCRigAnim::AutoPlayAnim() {
    // A special play is not followed by another: lastAnim rules it out for the next draw.
    const bool showsOff = Globals::RandomInt(0, 9) < 2 && lastAnim != Anim_Special;
    lastAnim = showsOff ? Anim_Special : Anim_Idle;
    // The end of this play calls the method again, which keeps the chain going. Without rig data
    // nothing is played, and the chain waits for the next OnEnabled.
    if (skeletonAnimation->Data())
        skeletonAnimation->Play(lastAnim)->Completed.Subscribe(this, &NPCRigAnim::AutoPlayAnim);
}

void Component_ClothesVisuals::OnStarted() {
    if (!skeletonAnimation)
        skeletonAnimation = GetComponent<engine::Rig>();
    Wear(skeletonAnimation->Object()->Name() + "_new");
}

void Component_ClothesVisuals::Equip(int, const std::string&, const std::string&) {
    // The arguments go unused: whatever the slot, the one skin name is stored and worn.
    Wear(collectedSkin = "ChangeSkin");
}

void Component_ClothesVisuals::OptimizeSkin() {
    if (collectedSkin.empty())
        collectedSkin = "Collected skin";
    // Puts the name in place but does not wear it; the rig keeps its present skin.
    RefreshSkeletonAttachments();
}

void Component_ClothesVisuals::Wear(const std::string& skin) const {
    skeletonAnimation->SetSkin(skin);
    RefreshSkeletonAttachments();
}

void Component_ClothesVisuals::RefreshSkeletonAttachments() const {
    skeletonAnimation->SetToSetupPose();
    // A step of zero time poses the rig again at once, without moving its animation on.
    skeletonAnimation->Advance(0);
}
