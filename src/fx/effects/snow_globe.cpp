/*
 * Moves the flakes of a snow globe by hand, without physics bodies. Each frame the globe compares
 * its position with the last one, decides whether it was shaken, and then passes itself to each
 * flake, which reads the shake flag and the radius from it. Flakes have no update of their own, so
 * they stand still unless the globe runs.
 */
#include "fx/effects/snow_globe.h"

#include "core/globals/globals.h"

REGISTER_COMPONENT(SnowGlobeSnowSystem);
REGISTER_COMPONENT(SnowGlobeSnowParticle);

namespace {

constexpr float kVelocityCap = 2;
constexpr float k_turnMax = 0.2f;
constexpr float k_gravity = -0.001f;
constexpr float kChanceOfNewTurn = 0.97f;
constexpr RangeF kVelocityDamp{0, 0.05f};
constexpr RangeF kVelocityDampHitWall{0.3f, 0.6f};
constexpr RangeF k_velocityAmp{10, 50};

Vector2 RandomWithin(float limit) {
    return {Globals::Random(-limit, limit), Globals::Random(-limit, limit)};
}

} // namespace

void SnowGlobeSnowSystem::Describe(Fields& fields) {
    fields.Add("m_sideMarker_left", m_sideMarker_left);
    fields.Add("m_sideMarker_right", m_sideMarker_right);
}

void SnowGlobeSnowSystem::OnCreated() {
    m_snow = GetComponentsInChildren<SnowGlobeSnowParticle>();
}

void SnowGlobeSnowSystem::OnStarted() {
    // Without this, the first update would take the distance from the world's origin for a
    // movement.
    m_previousPosition = Object()->Position();
    // Half the distance between the markers: at -1.5 and 1.5 the radius is 1.5. The left one must
    // have the smaller x, or no flake would pass the bounds test.
    m_globeRadius = (m_sideMarker_right->LocalPosition().x - m_sideMarker_left->LocalPosition().x) / 2;
}

void SnowGlobeSnowSystem::Update() {
    // The order matters: the old flag is saved before CheckForMovement overwrites it, and the
    // previous position changes only after both checks, which measure from it.
    HadMovmentLastFrame = HasMovement;
    CheckForMovement();
    CheckForShake();
    m_previousPosition = Object()->Position();
    for (const Ref<SnowGlobeSnowParticle>& flake : m_snow) {
        if (flake)
            flake->UpdateSnow(*this);
    }
}

void SnowGlobeSnowSystem::CheckForMovement() {
    // Each axis is tested alone, so a diagonal step of 0.015 by 0.015 does not count, though it is
    // about 0.021 long.
    HasMovement = std::abs(DeltaX()) >= m_moveThreshold || std::abs(DeltaY()) >= m_moveThreshold;
    m_moveHistory.emplace_back(DeltaX(), DeltaY());
    if (m_moveHistory.size() > m_moveHistorySize)
        m_moveHistory.pop_front();
}

void SnowGlobeSnowSystem::CheckForShake() {
    // Over four moving frames after a still one this gives false, true, false, true.
    WasShaken = !WasShaken && HadMovmentLastFrame && HasMovement;
}

void SnowGlobeSnowParticle::OnCreated() {
    RandomizeVelocity();
    ChangeTurn();
}

void SnowGlobeSnowParticle::RandomizeVelocity() {
    m_velocity = RandomWithin(kVelocityCap);
}

void SnowGlobeSnowParticle::ChangeTurn() {
    m_turn = RandomWithin(k_turnMax);
}

void SnowGlobeSnowParticle::UpdateSnow(const SnowGlobeSnowSystem& globe) {
    CheckForMovement(globe);
    m_velocity.y += k_gravity * Time::Delta();
    Vector2 position = Object()->LocalPosition();
    ApplyVelocity(position);
    position += m_velocity * Time::Delta();
    StayInBounds(globe, position);
}

// A shaken globe whirls its flakes up.
void SnowGlobeSnowParticle::CheckForMovement(const SnowGlobeSnowSystem& globe) {
    if (!globe.WasShaken)
        return;
    RandomizeVelocity();
    m_velocity *= k_velocityAmp.Random();
}

void SnowGlobeSnowParticle::ApplyVelocity(Vector2& position) {
    // The step comes before the clamp, so a shake's amplified velocity, say 1 * 20, counts in full
    // once and is then cut to 2.
    position += m_velocity;
    m_velocity -= m_velocity * kVelocityDamp.Random() * Time::Delta();
    m_velocity = glm::clamp(m_velocity, -kVelocityCap, kVelocityCap);
}

// A flake that would leave the glass stays where it last was inside, and comes back slowly.
void SnowGlobeSnowParticle::StayInBounds(const SnowGlobeSnowSystem& globe, Vector2 position) {
    if (engine::Length(position) < globe.GlobeRadius())
        return Object()->SetLocalPosition({position, 0});
    // The velocity turns round and nearly dies: 1 becomes -0.0075 at a factor of 0.45 and 60
    // frames a second. The turn added next gives the flake a new direction.
    m_velocity *= -kVelocityDampHitWall.Random() * Time::Delta();
    ApplyTurn();
}

void SnowGlobeSnowParticle::ApplyTurn() {
    m_velocity += m_turn * Time::Delta();
    if (Globals::Chance(kChanceOfNewTurn))
        ChangeTurn();
}
