/*
 * Keeps the board's lasting effects in one map and adjusts the look of single objects through
 * three small components. The overloads for adding and removing narrow down to one lookup by key,
 * so a repeated request returns the running effect, and a removal must arrive at the key that the
 * effect was added under. The components do their work as they start or in their first updates,
 * and then rest or remove themselves where nothing is left to do.
 */
#include "garden/extras/particle_manager.h"

#include "core/globals/globals.h"
#include "engine/render/sprite.h"
#include "fx/components/component_base_anim_tween.h"
#include "garden/objects/drawn_object.h"

REGISTER_COMPONENT(CriticalMassRemoval);
REGISTER_COMPONENT(RemoveParticlesOnLoadFromSave);
REGISTER_COMPONENT(LockedChestTestGraphicSwap);

Ref<SceneObject> ParticleManager::AddLoopedParticlesAt(Name particlePrefab, Vector3 position, Name key) {
    if (const Ref<SceneObject> running = AttachedParticles.Get(key))
        return running;
    return AttachedParticles.Set(key, Globals::CreateFromPrefabAt(particlePrefab, position.x, position.y, position.z));
}

Ref<SceneObject> ParticleManager::AddLoopedParticlesTo(Name particlePrefab, Object /*target*/, Vector3 position,
                                                       Name uniqueObjectID) {
    // An ID of 12 and a prefab named Glow give the key 12Glow, so an object can have several
    // effects but only one from each prefab.
    return AddLoopedParticlesAt(particlePrefab, position, GetKey(particlePrefab, uniqueObjectID));
}

Ref<SceneObject> ParticleManager::AddLoopedParticlesTo(Name particlePrefab, Object target, Name uniqueObjectID) {
    return AddLoopedParticlesTo(particlePrefab, target, target->Position(), uniqueObjectID);
}

Ref<SceneObject> ParticleManager::AddLoopedParticlesTo(Name particlePrefab, const Ref<DrawnObject>& target) {
    return AddLoopedParticlesTo(particlePrefab, target->Object(), target->DrawnObjectPosition(), target->GUID_String());
}

void ParticleManager::RemoveLoopedParticlesFrom(Name /*particlePrefab*/, Name key) {
    if (const Ref<SceneObject> running = AttachedParticles.Get(key))
        Destroy(running);
    AttachedParticles.Remove(key);
}

void ParticleManager::RemoveLoopedParticlesFrom(Name particlePrefab, Object /*fromTarget*/, Name uniqueObjectID) {
    RemoveLoopedParticlesFrom(particlePrefab, GetKey(particlePrefab, uniqueObjectID));
}

void ParticleManager::RemoveLoopedParticlesFrom(Name particlePrefab, const Ref<DrawnObject>& fromTarget) {
    RemoveLoopedParticlesFrom(particlePrefab, GetKey(particlePrefab, fromTarget->GUID_String()));
}

void CriticalMassRemoval::Describe(Fields& fields) {
    fields.Add("m_removalType", m_removalType);
    fields.Add("m_objectToRemoveForOptimization", m_objectToRemoveForOptimization);
    fields.Add("m_componentToRemoveForOptimization", m_componentToRemoveForOptimization);
}

void CriticalMassRemoval::Register() {
    if (m_removalType == MassRemovalTypeID::UNSET)
        return;
    Ref<engine::Destroyable> effect = m_objectToRemoveForOptimization;
    // Here only the animation component is dropped and its object stays; the other kinds lose the
    // whole effect object.
    if (m_removalType == MassRemovalTypeID::OrbFloatingAnim)
        effect = m_componentToRemoveForOptimization;
    // With nothing to drop, the component goes without being counted.
    if (!effect)
        return Destroy(this);

    const int cap = m_removalType == MassRemovalTypeID::ChestParticles ? 35 : 25;
    int& started = s_started.GetOrAdd(m_removalType);
    // The test comes before the count, so a cap of 25 lets 26 effects run, with counts of 0 to 25.
    // The count doesn't fall when an effect ends; SceneChangeCleanup clears it.
    if (started > cap)
        Destroy(effect);
    else
        ++started;
}

void RemoveParticlesOnLoadFromSave::Describe(Fields& fields) {
    fields.Add("ParticlesToRemove", ParticlesToRemove);
    fields.Add("Owner", Owner);
}

void RemoveParticlesOnLoadFromSave::Update() {
    if (Owner && Owner->LoadedFromSave)
        Destroy(ParticlesToRemove);
    // One look at the owner is enough, so the component goes whether or not it removed the effect.
    Destroy(this);
}

void LockedChestTestGraphicSwap::Init() {
    // The component must sit on a child object; the parent may lack a sprite, as SetChestGraphic
    // tests for it.
    originalArt = Object()->Parent()->GetComponent<engine::Sprite>();
    newArt = GetComponent<engine::Sprite>();
    SetChestGraphic();
}

// The chest's own set-up may switch its sprite on again in its first frames.
void LockedChestTestGraphicSwap::Update() {
    SetChestGraphic();
    // Init has made the swap once already; two updates repeat it before the component switches
    // itself off.
    if (++m_updatedFrames >= 2)
        SetEnabled(false);
}

void LockedChestTestGraphicSwap::SetChestGraphic() const {
    if (originalArt)
        originalArt->SetEnabled(false);
    if (newArt)
        newArt->SetEnabled(true);
}
