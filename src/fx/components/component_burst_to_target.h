#pragma once

#include "engine/prelude.h"

class DrawnObject;

// Flies its board object along a curve to where a target stood when the flight began.
class Component_BurstToTarget : public Component {
public:
    static constexpr float k_defaultSecondsPerUnit = 0.3f;
    static constexpr float k_defaultMinFlightSeconds = 1;
    static constexpr float k_lifeParticleSecondsPerUnit = 0.15f;
    static constexpr float k_lifeParticleMinFlightSeconds = 0.48f;

    void SetTarget(const Ref<SceneObject>& target, Vector3 startPosition);
    // A change of target in flight is flown straight. None ends the flight.
    void SetNewTarget(const Ref<SceneObject>& target);
    void UseLifeParticleFlightTiming();
    bool ReachedTarget() const { return m_burstTarget && m_currentSecond >= m_totalSecond; }

private:
    enum class Path { Curved, Straight };

    void Update() override;
    void Init1();
    void PlanFlight(Path path);

    Ref<DrawnObject> m_owner;
    Ref<SceneObject> m_burstTarget;
    float m_secondsPerUnit = k_defaultSecondsPerUnit;
    float m_minFlightSeconds = k_defaultMinFlightSeconds;
    Vector2 m_origin{0};
    Vector2 m_middle{0};
    Vector2 m_end{0};
    float m_totalSecond = 0;
    float m_currentSecond = 0;
};
