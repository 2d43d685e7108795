#pragma once

#include "engine/prelude.h"

#include <deque>

class SnowGlobeSnowParticle;

// A glass ball of drifting flakes, which whirl up when it is moved in two frames in a row. The flakes' local origin is
// its centre.
class SnowGlobeSnowSystem : public Component {
public:
    static constexpr float m_moveThreshold = 0.02f; // world units in a frame

    static constexpr std::size_t m_moveHistorySize = 3;

    void Describe(Fields& fields) override;
    float GlobeRadius() const { return m_globeRadius; }
    // Its movement in the world since the last frame.
    float DeltaX() const { return Object()->Position().x - m_previousPosition.x; }
    float DeltaY() const { return Object()->Position().y - m_previousPosition.y; }

    bool HadMovmentLastFrame = false;
    bool HasMovement = false;
    // For one frame; a globe that keeps moving is shaken in every other.
    bool WasShaken = false;

private:
    void OnCreated() override;
    void OnStarted() override;
    void Update() override;
    void CheckForMovement();
    void CheckForShake();

    Ref<SceneObject> m_sideMarker_left;
    Ref<SceneObject> m_sideMarker_right;
    std::vector<Ref<SnowGlobeSnowParticle>> m_snow;
    std::deque<Vector2> m_moveHistory; // the last few frames' movements, newest last
    Vector2 m_previousPosition{0};
    float m_globeRadius = 0;
};

// One flake. Its globe moves it on.
class SnowGlobeSnowParticle : public Component {
public:
    void UpdateSnow(const SnowGlobeSnowSystem& globe);

private:
    void OnCreated() override;
    void RandomizeVelocity();
    void ChangeTurn();
    void CheckForMovement(const SnowGlobeSnowSystem& globe);
    void ApplyVelocity(Vector2& position);
    // Keeps it inside the glass, off which it bounces softly.
    void StayInBounds(const SnowGlobeSnowSystem& globe, Vector2 position);
    void ApplyTurn();

    Vector2 m_velocity{0};
    Vector2 m_turn{0}; // its drift, in velocity a second
};
