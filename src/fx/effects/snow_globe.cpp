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
    m_previousPosition = Object()->Position();
    m_globeRadius = (m_sideMarker_right->LocalPosition().x - m_sideMarker_left->LocalPosition().x) / 2;
}

void SnowGlobeSnowSystem::Update() {
    const Vector2 position = Object()->Position();
    const Vector2 moved = glm::abs(position - std::exchange(m_previousPosition, position));
    const bool hadMovement = std::exchange(HasMovement, std::max(moved.x, moved.y) >= m_moveThreshold);
    WasShaken = !WasShaken && hadMovement && HasMovement;
    for (const Ref<SnowGlobeSnowParticle>& flake : m_snow) {
        if (flake)
            flake->UpdateSnow(*this);
    }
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
    if (globe.WasShaken) {
        RandomizeVelocity();
        m_velocity *= k_velocityAmp.Random();
    }
    m_velocity.y += k_gravity * Time::Delta();
    Vector2 position = Object()->LocalPosition();
    ApplyVelocity(position);
    position += m_velocity * Time::Delta();
    if (engine::Length(position) < globe.GlobeRadius())
        Object()->SetLocalPosition({position, 0});
    else
        BounceOffGlass();
}

void SnowGlobeSnowParticle::ApplyVelocity(Vector2& position) {
    position += m_velocity;
    m_velocity -= m_velocity * kVelocityDamp.Random() * Time::Delta();
    m_velocity = glm::clamp(m_velocity, -kVelocityCap, kVelocityCap);
}

void SnowGlobeSnowParticle::BounceOffGlass() {
    m_velocity *= -kVelocityDampHitWall.Random() * Time::Delta();
    m_velocity += m_turn * Time::Delta();
    if (Globals::Chance(kChanceOfNewTurn))
        ChangeTurn();
}
