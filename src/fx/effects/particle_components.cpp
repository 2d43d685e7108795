/*
 * Ends, repeats, sorts and pauses particle effects from components on their objects. The
 * auto-kill, interval and sorting components gather the particle systems below them once, when
 * they start, so systems added later are not noticed. The interval and view checks run on
 * countdowns and not in every frame, and so react a little late.
 */
#include "fx/effects/particle_components.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/rig/rig.h"
#include "garden/objects/drawn_object.h"
#include "platform/common/game_util.h"

using engine::ParticleSystem;

REGISTER_COMPONENT(Component_ParticleAutoKill);
REGISTER_COMPONENT(Component_IntervalPlayParticle);
REGISTER_COMPONENT(Component_ParticleSortingLayer);
REGISTER_COMPONENT(Component_ParticleStopDeath);
REGISTER_COMPONENT(Component_InScreenVisible);
REGISTER_COMPONENT(Component_AutoKillTimer);

namespace {

constexpr float kSecondsBetweenLifeChecks = 1;
constexpr float kSecondsBetweenViewChecks = 0.2f;

// A system that is gone counts as dead, and an empty list has nothing alive.
bool AnyAlive(const ParticleSystems& systems) {
    return std::ranges::any_of(systems, [](const Ref<ParticleSystem>& system) { return system && system->IsAlive(); });
}

} // namespace

void Component_ParticleAutoKill::Describe(Fields& fields) {
    fields.Add("m_useTimeout", m_useTimeout);
    fields.Add("m_timeToLive", m_timeToLive);
}

void Component_ParticleAutoKill::OnStarted() {
    m_particleSystems = GetComponentsInChildren<ParticleSystem>(true);
}

// Without any particle system below it, the object is destroyed at the first Update. The time left
// is tested before it is reduced, so a timeout takes effect one Update after it falls below zero.
void Component_ParticleAutoKill::Update() {
    if (!AnyAlive(m_particleSystems) || (m_useTimeout && m_timeToLive < 0))
        Destroy(Object());
    else if (m_useTimeout)
        m_timeToLive -= Time::Delta();
}

void Component_IntervalPlayParticle::OnStarted() {
    m_particleSystems = GetComponentsInChildren<ParticleSystem>(true);
    IntervalTime.Set(kSecondsBetweenLifeChecks);
}

// Switches between watching and waiting. Effects that die after 3.4 seconds are noticed at the
// check at about 4 seconds, and play again some 5 seconds later.
void Component_IntervalPlayParticle::Update() {
    if (!IntervalTime.IsUpdateDone(Time::Delta()))
        return;
    if (m_isWaiting)
        ReturnParticleSystemsAlive();
    // After a replay this becomes false, so the effects get a second before they are checked. An
    // empty list never waits.
    m_isWaiting = !m_isWaiting && !m_particleSystems.empty() && !AnyParticleSystemsAlive();
    IntervalTime.Set(m_isWaiting ? m_timeToLive : kSecondsBetweenLifeChecks);
}

bool Component_IntervalPlayParticle::AnyParticleSystemsAlive() const {
    return AnyAlive(m_particleSystems);
}

void Component_IntervalPlayParticle::ReturnParticleSystemsAlive() const {
    for (const Ref<ParticleSystem>& system : m_particleSystems) {
        if (system)
            system->Play();
    }
}

void Component_ParticleSortingLayer::Describe(Fields& fields) {
    fields.Add("m_sortingLayerName", m_sortingLayer);
    fields.Add("m_orderInLayer", m_orderInLayer);
}

void Component_ParticleSortingLayer::OnStarted() {
    for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>(true)) {
        system->SetSortingLayer(m_sortingLayer);
        system->SetSortingOrder(m_orderInLayer);
    }
}

void Component_ParticleStopDeath::OnStarted() {
    // The search starts at the root, so the effect may sit beside the board object and not only
    // below it.
    m_owner = Object()->Root()->GetComponentInChildren<DrawnObject>();
}

void Component_ParticleStopDeath::Update() {
    // An owner that was not found or is already gone counts as dead, and the effect stops at once.
    if (m_owner && !m_owner->IsDying())
        return;
    if (const auto system = GetComponent<ParticleSystem>())
        system->Stop();
    // Disabling the component makes this happen only once.
    SetEnabled(false);
}

void Component_InScreenVisible::Describe(Fields& fields) {
    fields.Add("skeletons", skeletons);
    fields.Add("particles", particles);
    fields.Add("checkCollider2D", checkCollider2D);
}

// Either test is enough: an object whose position is off the screen still counts as in view while
// its collider overlaps the camera's rectangle.
bool Component_InScreenVisible::IsInView() const {
    return (checkCollider2D &&
            checkCollider2D->WorldBounds().Flat().Overlaps(Qelm::GameUtil::GetMainCameraViewportToWorldRect())) ||
           Qelm::GameUtil::IsInScreen(Object()->Position());
}

// The countdown starts at 0, so the first check comes as soon as time has passed, and later ones
// about 0.2 seconds apart.
void Component_InScreenVisible::Update() {
    m_secondsToNextCheck -= Time::Delta();
    if (m_secondsToNextCheck >= 0)
        return;
    m_secondsToNextCheck = kSecondsBetweenViewChecks;
    const bool inView = IsInView();
    for (const Ref<engine::Rig>& rig : skeletons) {
        // The rig is frozen or released at each check, so a value set elsewhere lasts only until
        // the next one.
        if (rig)
            rig->frozen = !inView;
    }
    for (const Ref<ParticleSystem>& system : particles) {
        if (system && inView)
            system->Play();
        else if (system)
            system->Stop();
    }
}

void Component_AutoKillTimer::Update() {
    SecondsLeftToLive -= Time::Delta();
    if (SecondsLeftToLive <= 0)
        Destroy(Object());
}
