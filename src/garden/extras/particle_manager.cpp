#include "garden/extras/particle_manager.h"

#include "core/globals/globals.h"
#include "garden/objects/drawn_object.h"

Ref<SceneObject> ParticleManager::AddLoopedParticlesAt(Name particlePrefab, Vector3 position, Name key) {
    if (const Ref<SceneObject> running = AttachedParticles.Get(key))
        return running;
    return AttachedParticles.Set(key, Globals::CreateFromPrefabAt(particlePrefab, position.x, position.y, position.z));
}

Ref<SceneObject> ParticleManager::AddLoopedParticlesTo(Name particlePrefab, Object /*target*/, Vector3 position,
                                                       Name uniqueObjectID) {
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
