/*
 * Moves, turns, scales and fades objects in small motions. Several components note a rest pose
 * when they are created or started and work from it, so that repeated changes do not pile up. Some
 * compute their pose in every frame, while others leave the work to routines or to tweens that
 * loop forever. Where a component changes a pose that it also notes, the noting has to come first.
 */
#include "fx/effects/motion_effects.h"

#include "core/globals/globals.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "garden/board/camera_manager.h"

using engine::FromEuler, engine::LoopMode, engine::Quaternion, engine::Tween, engine::Tweens;

REGISTER_COMPONENT(Floating);
REGISTER_COMPONENT(HighLightJump);
REGISTER_COMPONENT(Component_SpriteIdleMotion);
REGISTER_COMPONENT(Component_RotationCircle);
REGISTER_COMPONENT(Component_LockShake);
REGISTER_COMPONENT(Component_FadeBreathEffect);
REGISTER_COMPONENT(Component_LightBreathEffect);
REGISTER_COMPONENT(Component_MaintainScale);
REGISTER_COMPONENT(ObjectTouchScale);

namespace {

constexpr float kFullTurn = 2 * engine::kPi;

// From the sine of the half angle, since its cosine is too near to 1 for small ones.
float DegreesBetween(Quaternion a, Quaternion b) {
    // The turn that leads from a to b. For unit quaternions the length of its vector part is the
    // sine of half the angle: 30 degrees gives about 0.259, whose arcsine is 15 degrees, doubled
    // below. The clamp matters because rounding can push the length just above 1, where asin gives
    // NaN.
    const Quaternion turn = glm::conjugate(a) * b;
    return 2 * std::asin(engine::Clamp01(engine::Length(Vector3(turn.x, turn.y, turn.z)))) * engine::kRadiansToDegrees;
}

} // namespace

void Floating::Describe(Fields& fields) {
    fields.Add("Length", Length);
    fields.Add("speed", speed);
    fields.Add("direction", direction);
}

// With a direction of length 1, Length alone sets how far the object moves to each side.
void Floating::OnCreated() {
    m_startPos = Object()->Position();
    direction = engine::Normalized(direction);
}

// Nothing moves until this is called. A later call shifts the centre of the bob and leaves its
// phase alone.
void Floating::SetStartPos(Vector3 position) {
    m_startPos = position;
    m_active = true;
}

void Floating::Update() {
    if (!m_active)
        return;
    // Wrapping at a full turn leaves the sine unchanged and keeps the phase small, so it loses no
    // precision over a long run. At speed 1 a whole bob takes about 6.3 seconds.
    m_phase = engine::Repeat(m_phase + speed * Time::Delta(), kFullTurn);
    Object()->SetPosition(m_startPos + direction * std::sin(m_phase) * Length);
}

void HighLightJump::Describe(Fields& fields) {
    fields.Add("jumpHight", jumpHight);
    fields.Add("jumpSpeed", jumpSpeed);
}

void HighLightJump::OnStarted() {
    m_defaultY = Object()->Position().y;
    m_defaultScale = Object()->LocalScale();
    Mirror();
}

// Starts from the noted scale and not the current one, so repeated calls cannot flip it twice.
void HighLightJump::Mirror() const {
    Object()->SetLocalScale(m_defaultScale * Vector3(1, jumpSpeed > 0 ? -1 : 1, 1));
}

void HighLightJump::Update() {
    Vector3 position = Object()->Position();
    position.y += jumpSpeed * Time::Delta();
    if (std::abs(position.y - m_defaultY) > jumpHight) {
        // The position is put back on the limit before the turn. Left outside, it could still be
        // out of range after a shorter next frame and turn again. From a rest of 0, a height of
        // 0.23 becomes 0.22 and the speed changes from 0.2 to -0.2.
        position.y = engine::Clamp(position.y, m_defaultY - jumpHight, m_defaultY + jumpHight);
        jumpSpeed = -jumpSpeed;
        Mirror();
    }
    Object()->SetPosition(position);
}

void Component_SpriteIdleMotion::Describe(Fields& fields) {
    fields.Add("enableFloat", enableFloat);
    fields.Add("enableBreath", enableBreath);
    fields.Add("enableSway", enableSway);
    fields.Add("enableShadow", enableShadow);
    fields.Add("randomizePhase", randomizePhase);
    fields.Add("floatAmplitude", floatAmplitude);
    fields.Add("floatSpeed", floatSpeed);
    fields.Add("breathAmplitude", breathAmplitude);
    fields.Add("breathSpeedMultiplier", breathSpeedMultiplier);
    fields.Add("swayAngle", swayAngle);
    fields.Add("swaySpeedMultiplier", swaySpeedMultiplier);
    fields.Add("shadowScaleAmplitude", shadowScaleAmplitude);
    fields.Add("shadowFadeAmplitude", shadowFadeAmplitude);
    fields.Add("shadowRenderer", shadowRenderer);
}

// The rest pose is read once, here. While a motion is enabled, LateUpdate writes its part of the
// pose anew from these values, so a change made elsewhere to that part does not last.
void Component_SpriteIdleMotion::OnCreated() {
    m_basePosition = Object()->LocalPosition();
    m_baseScale = Object()->LocalScale();
    m_baseRotation = Object()->LocalRotation();
    // A random phase keeps objects created together from moving in step.
    m_phase = randomizePhase ? Globals::Random(kFullTurn) : 0;
    if (shadowRenderer) {
        m_shadowBaseScale = shadowRenderer->Object()->LocalScale();
        m_shadowBaseAlpha = shadowRenderer->GetColor().a;
    }
}

void Component_SpriteIdleMotion::LateUpdate() {
    // All waves share the phase and the clock; the multiplier changes only the pace.
    const auto wave = [this](float multiplier) { return std::sin(m_phase + Time::Now() * floatSpeed * multiplier); };
    const float lift = wave(1);
    if (enableFloat)
        Object()->SetLocalPosition(m_basePosition + Vector3(0, lift * floatAmplitude, 0));
    if (enableBreath) {
        // Height is the inverse of width, so the area stays the same: a width of 1.025 goes with a
        // height of about 0.976.
        const float width = 1 + breathAmplitude * wave(breathSpeedMultiplier);
        Object()->SetLocalScale(m_baseScale * Vector3(width, 1 / width, 1));
    }
    if (enableSway)
        Object()->SetLocalRotation(m_baseRotation * FromEuler({0, 0, swayAngle * wave(swaySpeedMultiplier)}));
    // At the top, where lift is 1, the default shadow has 0.88 of its size and 0.75 of its
    // opacity. At the bottom, where lift is -1, it has 1.12 of its size and full opacity.
    if (enableShadow)
        ShowShadow(1 - lift * shadowScaleAmplitude, 1 - (lift + 1) / 2 * shadowFadeAmplitude);
}

// Both factors apply to the noted scale and alpha, so 1 and 1 restore the shadow. Its red, green
// and blue stay as they are.
void Component_SpriteIdleMotion::ShowShadow(float scale, float opacity) const {
    if (!shadowRenderer)
        return;
    shadowRenderer->Object()->SetLocalScale(m_shadowBaseScale * Vector3(scale, scale, 1));
    shadowRenderer->SetColor(shadowRenderer->GetColor().WithAlpha(m_shadowBaseAlpha * opacity));
}

void Component_SpriteIdleMotion::OnDisabled() {
    Object()->SetLocalPosition(m_basePosition);
    Object()->SetLocalScale(m_baseScale);
    Object()->SetLocalRotation(m_baseRotation);
    ShowShadow(1, 1);
}

void Component_RotationCircle::Update() {
    constexpr float kDegreesPerSecond = 180;
    // The pull is counted in frames, the turn in seconds. A distance of 1 falls below the 0.25 of
    // IsArrive after 69 frames.
    constexpr float kShareOfTheWayPerFrame = 0.02f;
    if (!m_target)
        return;
    const Quaternion turn = FromEuler({0, 0, kDegreesPerSecond * Time::Delta()});
    // The same turn is applied to the offset and to the object's rotation, so the object keeps the
    // same side towards the point.
    const Vector3 offset = turn * (Object()->Position() - *m_target) * (1 - kShareOfTheWayPerFrame);
    Object()->SetRotation(turn * Object()->Rotation());
    Object()->SetPosition(*m_target + offset);
    // Depth is left out of the distance. Until the first Update with a target it stays at 100, so
    // IsArrive is false.
    m_distance = engine::Length(Vector2(offset));
}

void Component_LockShake::Describe(Fields& fields) {
    fields.Add("angle", angle);
    fields.Add("speed", speed);
    fields.Add("shakeCount", shakeCount);
}

// The rest rotation must be noted before the routine starts, as each shake turns about it.
void Component_LockShake::OnStarted() {
    m_startRot = Object()->LocalRotation();
    StartRoutine(RandomShake());
}

// The next wait begins only when the shake is over, so shakes never overlap.
Routine Component_LockShake::RandomShake() {
    for (;;) {
        co_await WaitSeconds(Globals::Random(5, 15));
        co_await Shake();
    }
}

Routine Component_LockShake::Shake() {
    for (int i = 0; i < shakeCount; ++i) {
        co_await RotateTo(angle);
        co_await RotateTo(-angle);
    }
    // The last swing ends near -angle, so the rest rotation is set outright.
    Object()->SetLocalRotation(m_startRot);
}

Routine Component_LockShake::RotateTo(float targetAngle) {
    const Quaternion target = m_startRot * FromEuler({0, 0, targetAngle});
    // Each step covers only a share of what is left and may never arrive exactly, so a tenth of a
    // degree is near enough.
    while (DegreesBetween(Object()->LocalRotation(), target) > 0.1f) {
        // At speed 6 and 60 frames a second the share is 0.1: of 30 degrees, about 27 remain. The
        // clamp makes a long frame land on the target and not beyond it.
        const float share = engine::Clamp01(speed * Time::Delta());
        // Mixing two quaternions linearly shortens the result. Normalizing makes it a pure
        // rotation again, which DegreesBetween also relies on.
        Object()->SetLocalRotation(glm::normalize(glm::lerp(Object()->LocalRotation(), target, share)));
        co_await WaitFrame();
    }
}

void Component_FadeBreathEffect::Describe(Fields& fields) {
    fields.Add("minAlpha", minAlpha);
    fields.Add("halfDuration", halfDuration);
    fields.Add("ease", ease);
}

void Component_FadeBreathEffect::OnCreated() {
    m_sprite = GetComponent<engine::Sprite>();
    if (m_sprite)
        m_originAlpha = m_sprite->GetColor().a;
}

void Component_FadeBreathEffect::OnEnabled() {
    // Ends an earlier fade and restores the noted alpha, so the new loop swings between that and
    // minAlpha.
    Stop(true);
    m_tween =
        Tweens::Fade(m_sprite, minAlpha, halfDuration).SetEase(ease).SetLoops(Tween::kForever, LoopMode::PingPong);
}

void Component_FadeBreathEffect::Stop(bool immediate) {
    // The running fade has to end first, or it would go on writing its own alpha over the one
    // restored here. When not immediate, the way back takes 0.2 seconds.
    m_tween.Kill();
    if (!immediate)
        m_tween = Tweens::Fade(m_sprite, m_originAlpha, 0.2f);
    else if (m_sprite)
        m_sprite->SetColor(m_sprite->GetColor().WithAlpha(m_originAlpha));
}

void Component_LightBreathEffect::Describe(Fields& fields) {
    fields.Add("scaleMultiplier", scaleMultiplier);
    fields.Add("duration", duration);
}

// The duration covers swelling and shrinking, so each gets half: with the defaults, one second up
// to 1.05 and one second back.
void Component_LightBreathEffect::OnStarted() {
    m_breathTween = Tweens::Scale(Object(), Object()->LocalScale() * scaleMultiplier, duration / 2)
                        .SetEase(engine::Ease::InOutSine)
                        .SetLoops(Tween::kForever, LoopMode::PingPong);
}

// Multiplies the noted scale and not the current one, so the factor does not build up from frame
// to frame.
void Component_MaintainScale::LateUpdate() {
    if (CameraManager::Instance())
        Object()->SetLocalScale(m_originalScale * CameraManager::ZoomCounteractionScale());
}

void ObjectTouchScale::Describe(Fields& fields) {
    fields.Add("maxScaleAddPressed", maxScaleAddPressed);
    fields.Add("maxScaleAddHovered", maxScaleAddHovered);
}

// DecreaseScale disables the component once it is at rest, so it is enabled again here for Update
// to sink it later. The same amount is added on each axis: from 1, a press reaches its limit of
// 1.35 in 0.175 seconds. A change from press to hover drops the scale to the lower limit at once.
void ObjectTouchScale::IncreaseScale(float maxScaleIncrease) {
    SetEnabled(true);
    Object()->SetLocalScale(
        glm::min(Object()->LocalScale() + scalePerSecond * Time::Delta(), m_originalScale + maxScaleIncrease));
    m_framesWithNoIncrease = 0;
}

void ObjectTouchScale::DecreaseScale() {
    // max gives exactly the noted scale once the step would go below it, which is why the plain
    // comparison that follows works.
    Object()->SetLocalScale(glm::max(Object()->LocalScale() - scalePerSecond * Time::Delta(), m_originalScale));
    if (Object()->LocalScale() == m_originalScale)
        SetEnabled(false);
}

// IncreaseScale sets the count back to 0, so sinking begins at the fourth Update in a row without
// a press or hover. A single missed frame causes no flicker.
void ObjectTouchScale::Update() {
    constexpr int kFramesBeforeSinking = 4;
    if (++m_framesWithNoIncrease >= kFramesBeforeSinking)
        DecreaseScale();
}
