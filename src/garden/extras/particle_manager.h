#pragma once

#include "engine/prelude.h"

class DrawnObject;

// The lasting effects on the board, by key.
class ParticleManager {
public:
    using Object = const Ref<SceneObject>&;
    using Name = const std::string&;

    // Each gives the effect that is already there, if one is. An effect stays where it was made.
    static Ref<SceneObject> AddLoopedParticlesAt(Name particlePrefab, Vector3 position, Name key);
    static Ref<SceneObject> AddLoopedParticlesTo(Name particlePrefab, Object target, Vector3 position, Name uniqueObjectID);
    static Ref<SceneObject> AddLoopedParticlesTo(Name particlePrefab, Object target, Name uniqueObjectID);
    static Ref<SceneObject> AddLoopedParticlesTo(Name particlePrefab, const Ref<DrawnObject>& target);

    static void RemoveLoopedParticlesFrom(Name particlePrefab, Name key);
    static void RemoveLoopedParticlesFrom(Name particlePrefab, Object fromTarget, Name uniqueObjectID);
    static void RemoveLoopedParticlesFrom(Name particlePrefab, const Ref<DrawnObject>& fromTarget);
    // The effects themselves go with the scene.
    static void SceneChangeCleanup() { AttachedParticles.Clear(); }

private:
    static std::string GetKey(Name particlePrefabName, Name uniqueObjectID) { return uniqueObjectID + particlePrefabName; }

    static inline engine::OrderedMap<std::string, Ref<SceneObject>> AttachedParticles;
};

// Thins out objects of which there are too many.
class CriticalMassRemoval {
public:
    static void SceneChangeCleanup();
};
