/*
 * Flies a board object along a quadratic curve. The public setters lead to PlanFlight, which fixes
 * the start, middle and end points and the duration and sets the clock to zero; Update then
 * advances the clock and moves the root to the matching point. Without both an owner and a target,
 * neither does anything.
 */
#include "fx/components/component_burst_to_target.h"

#include "game/game.h"
#include "garden/objects/drawn_object.h"

using engine::Random;

REGISTER_COMPONENT(Component_BurstToTarget);

namespace {

// A step of at most one unit, ahead and to one side of the way.
Vector2 RandomSwerve(Vector3 way) {
    const Vector2 ahead = engine::Normalized(way);
    const Vector2 left = engine::Normalized(Vector2(-way.y, way.x));
    const bool goesLeft = Random::Value() > 0.5f;
    const float a = Random::Range(0.1f, 0.9f);
    const float b = Random::Range(0.1f, 0.9f);
    // Both weights lie between 0.1 and 0.9, so the heading leans forward and sideways at once.
    const Vector2 heading = engine::Normalized(goesLeft ? left * a + ahead * b : ahead * a - left * b);
    return heading * Random::Range(0.0f, std::min(engine::Length(Vector2(way)), 1.0f));
}

} // namespace

void Component_BurstToTarget::Init1() {
    const Ref<DrawnObject> owner = GetComponent<DrawnObject>();
    // An icon gets no owner here, which also keeps PlanFlight and Update from moving it.
    if (owner && owner->IsIcon)
        SetEnabled(false);
    else
        m_owner = owner;
}

void Component_BurstToTarget::SetTarget(const Ref<SceneObject>& target, Vector3 startPosition) {
    Init1();
    if (m_owner)
        m_owner->SetRootPosition(startPosition);
    // A null target keeps the earlier one, and the flight is planned again from the new start.
    if (target)
        m_burstTarget = target;
    PlanFlight(Path::Curved);
}

void Component_BurstToTarget::SetNewTarget(const Ref<SceneObject>& target) {
    // Having had a target counts as flying, even if it was already reached.
    const bool wasFlying = static_cast<bool>(std::exchange(m_burstTarget, target));
    if (!target)
        return;
    Init1();
    PlanFlight(wasFlying ? Path::Straight : Path::Curved);
}

void Component_BurstToTarget::UseLifeParticleFlightTiming() {
    m_secondsPerUnit = k_lifeParticleSecondsPerUnit;
    m_minFlightSeconds = k_lifeParticleMinFlightSeconds;
    // Planning again applies the new timing to a flight already set, but also restarts it with a
    // new curve.
    PlanFlight(Path::Curved);
}

void Component_BurstToTarget::PlanFlight(Path path) {
    if (!m_owner || !m_burstTarget)
        return;
    const Vector3 way = m_burstTarget->Position() - m_owner->RootPosition();
    m_origin = m_owner->Position2D();
    m_end = m_burstTarget->Position();
    // A middle point halfway along the way turns the curve into a straight line.
    m_middle = m_origin + (path == Path::Straight ? Vector2(way) / 2.0f : RandomSwerve(way));
    // With the defaults, 2 units would take 0.6 seconds and are raised to the minimum of 1, while
    // 10 units take 3.
    m_totalSecond = std::max(m_minFlightSeconds, engine::Length(Vector2(way)) * m_secondsPerUnit);
    m_currentSecond = 0;
}

void Component_BurstToTarget::Update() {
    if (!m_owner || !m_owner->Root() || !m_burstTarget || Game::IsSimulationPaused())
        return;
    m_currentSecond += Time::Delta();
    const float t = m_currentSecond / m_totalSecond;
    // Blending twice gives the curve: t = 0 is the origin, t = 1 the end, and t = 0.5 a quarter
    // origin, half middle and a quarter end.
    const Vector2 point = engine::Lerp(engine::Lerp(m_origin, m_middle, t), engine::Lerp(m_middle, m_end, t), t);
    m_owner->MoveRootPosition(point - m_owner->Position2D());
}
