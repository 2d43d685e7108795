/*
 * Steers reward effects to their targets frame by frame. A sparkle armed by MoveEffect pulses in
 * place until its delay ends, then speeds up towards its target; on arrival it is parked and the
 * currency bar may count on. A world object flies at a steady speed to a fixed point of the
 * screen, then runs its callback and is destroyed.
 */
#include "ui/rewards/fly_effects.h"

#include "engine/canvas/text.h"
#include "engine/render/camera.h"
#include "game/game.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/component_currency_bar.h"

namespace {

const RangeF k_burstVelocityComponentRange(1, 3);
const RangeF k_burstScaleComponentRange(2, 3);
constexpr float k_hitTargetTolerance = 0.1f;
constexpr float k_accel = 10;
constexpr float k_maxSpeed = 3;
constexpr float kSmallestPulse = 0.2f;
constexpr float kLargestPulse = 1.2f;

constexpr float kFlightSpeed = 1.5f;
constexpr float kLongestFlightSeconds = 10;

} // namespace

REGISTER_COMPONENT(EffectFlyCurrencyBar);
REGISTER_COMPONENT(WorldObjectFlyToUI);

void EffectFlyCurrencyBar::MoveEffect(const Ref<SceneObject>& burstTarget) {
    MoveEffect(burstTarget, k_burstVelocityComponentRange, k_accel, k_maxSpeed);
}

void EffectFlyCurrencyBar::MoveEffect(const Ref<Component_CurrencyBar>& bar) {
    CurrencyBar = bar;
    // HitTarget lifts this again through `CurrencyBar`, which is why the bar is kept before the
    // flight begins.
    bar->PauseCurrentShowCount = true;
    MoveEffect(bar->t_Value->Object());
}

void EffectFlyCurrencyBar::MoveEffect(const Ref<SceneObject>& burstTarget, RangeF burstVelocityVariation,
                                      float acceleration, float maxSpeed) {
    // A null target keeps the earlier one. If there was none, the next Update that gets past the
    // pause check destroys the object.
    if (burstTarget)
        m_Target = burstTarget;
    m_accel = acceleration;
    m_maxSpeed = maxSpeed;
    m_velocity = {burstVelocityVariation.Random(), 0, 0};
    m_initialized = true;
    m_delayTimer.Set(RangeF(0.25f, 1));
    vectScale = k_burstScaleComponentRange.Random();
    // It starts at no size, and the positive `vectScale` lets it grow from there.
    Object()->SetLocalScale({0, 0, 1});
}

void EffectFlyCurrencyBar::Update() {
    if (!m_initialized || (!Running && Game::IsSimulationPaused()))
        return;
    if (!m_Target)
        return Destroy(Object());
    Running = true;
    m_delayTimer.Update(Time::Delta());
    if (m_delayTimer.Going())
        return Pulse();

    // The pulse can end at any size and while shrinking, so a new positive rate is drawn. From 0.4
    // it takes at most 0.3 seconds to reach 1.
    if (Object()->LocalScale().x < 1) {
        vectScale = k_burstScaleComponentRange.Random();
        Grow();
    }
    if (ReachedTarget())
        return HitTarget();
    Home();
}

void EffectFlyCurrencyBar::Pulse() {
    const float scale = Object()->LocalScale().x;
    // The direction turns only outside the two limits; between them the last rate goes on.
    if (scale > kLargestPulse)
        vectScale = -k_burstScaleComponentRange.Random();
    else if (scale < kSmallestPulse)
        vectScale = k_burstScaleComponentRange.Random();
    Grow();
}

void EffectFlyCurrencyBar::Grow() {
    Object()->SetLocalScale(Object()->LocalScale() + Vector3(1, 1, 0) * vectScale * Time::Delta());
}

void EffectFlyCurrencyBar::Home() {
    const Vector3 toTarget = m_Target->Position() - Object()->Position();
    // Once nearly in line sideways, the gathered sideways speed is dropped so that the sparkle
    // does not swing past the target.
    if (std::abs(toTarget.x) < k_hitTargetTolerance)
        m_velocity.x = 0;
    m_velocity = engine::ClampLength(m_velocity + engine::Normalized(toTarget) * m_accel * Time::Delta(), m_maxSpeed);
    Object()->Translate(Vector3(m_velocity.x, m_velocity.y, 0) * Time::Delta());
}

float EffectFlyCurrencyBar::DistanceBetweenY(const Ref<SceneObject>& obj1, const Ref<SceneObject>& obj2) {
    return std::abs(obj1->Position().y - obj2->Position().y);
}

bool EffectFlyCurrencyBar::ReachedTarget() const {
    return m_Target && DistanceBetweenY(Object(), m_Target) < k_hitTargetTolerance;
}

void EffectFlyCurrencyBar::HitTarget() {
    // Without a target and the flag, Update does nothing until MoveEffect is called again.
    m_Target = nullptr;
    m_initialized = false;
    Object()->SetPosition({-10000, -10000, 0});
    m_delayTimer.Reset();
    if (CurrencyBar)
        CurrencyBar->PauseCurrentShowCount = false;
}

void WorldObjectFlyToUI::SetFlyToUI(const Ref<SceneObject>& target, UIAction onFinished, float destroyAfterSeconds) {
    const Ref<engine::Camera> camera = UISystem::Instance().UICamera();
    if (!target || !camera)
        return;
    uiTarget = target;
    finishCB = std::move(onFinished);
    destoryDelay = destroyAfterSeconds;
    startFly = true;
    timer = 0;
    targetScreenPos = camera->WorldToScreenPoint(target->Position());
}

void WorldObjectFlyToUI::Update() {
    // Advance runs only while no panel is up, and true from it means that the flight goes on.
    if (!startFly || !uiTarget || (!UISystem::Instance().HasUIShow() && Advance()))
        return;
    // Cleared before the callback, so that an object waiting out its destroy delay does not finish
    // twice.
    startFly = false;
    RunIfSet(finishCB);
    Destroy(Object(), destoryDelay);
}

bool WorldObjectFlyToUI::Advance() {
    timer += Time::Delta();
    // The screen point is turned back into a world point each frame, so the flight still ends at
    // the same spot of the screen if the camera moves.
    const Vector3 way = UISystem::Instance().UICamera()->ScreenToWorldPoint(targetScreenPos) - Object()->Position();
    if (engine::Length(Vector2(way)) < k_hitTargetTolerance || timer >= kLongestFlightSeconds)
        return false;
    Object()->Translate(Vector3(Vector2(engine::Normalized(way)), 0) * kFlightSpeed * Time::Delta());
    return true;
}
