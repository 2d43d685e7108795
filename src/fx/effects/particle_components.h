#pragma once

// What templates put on particle effects to end, sort, pause or repeat them.

#include "core/time/timer.h"
#include "engine/prelude.h"
#include "engine/render/sorting_layer.h"

namespace engine {
class BoxCollider;
class ParticleSystem;
class Rig;
} // namespace engine

class DrawnObject;

using ParticleSystems = std::vector<Ref<engine::ParticleSystem>>;

// Destroys its object once the effects below it have died down, when its time is up, or when it is disabled.
class Component_ParticleAutoKill : public Component {
public:
    void Describe(Fields& fields) override;

    bool m_useTimeout = false;
    float m_timeToLive = 10;

private:
    void OnStarted() override;
    void Update() override;
    void OnDisabled() override { Destroy(Object()); }

    ParticleSystems m_particleSystems;
};

// Plays the effects below it again a while after they have died down. Disabled, it destroys its object.
class Component_IntervalPlayParticle : public Component {
public:
    void Describe(Fields& fields) override { fields.Add("m_timeToLive", m_timeToLive); }

    bool AnyParticleSystemsAlive() const;
    void ReturnParticleSystemsAlive() const;

private:
    void OnStarted() override;
    void Update() override;
    void OnDisabled() override { Destroy(Object()); }

    float m_timeToLive = 5; // the pause
    ParticleSystems m_particleSystems;
    Timer IntervalTime;
    bool m_isWaiting = false;
};

// Sorts all the effects below it alike.
class Component_ParticleSortingLayer : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStarted() override;

    engine::SortingLayer m_sortingLayer;
    int m_orderInLayer = 0;
};

// Stops its effect for good when the board object that wears it dies.
class Component_ParticleStopDeath : public Component {
    void OnStarted() override;
    void Update() override;

    Ref<DrawnObject> m_owner;
};

// Rests rigs and effects while they are out of view.
class Component_InScreenVisible : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Update() override;
    bool IsInView() const;

    std::vector<Ref<engine::Rig>> skeletons;
    ParticleSystems particles;
    Ref<engine::BoxCollider> checkCollider2D; // without one, its position counts
    float m_secondsToNextCheck = 0;
};

// Destroys its object after a time.
class Component_AutoKillTimer : public Component {
public:
    void Describe(Fields& fields) override { fields.Add("SecondsLeftToLive", SecondsLeftToLive); }
    void Init(float seconds) { SecondsLeftToLive = seconds; }

    float SecondsLeftToLive = 10;

private:
    void Update() override;
};
