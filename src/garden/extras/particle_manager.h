#pragma once

#include "engine/prelude.h"

namespace engine {
class Sprite;
}

class Component_BaseAnimTween;
class DrawnObject;

// The lasting effects on the board, by key.
class ParticleManager {
public:
    using Object = const Ref<SceneObject>&;
    using Name = const std::string&;

    // Each gives the effect that is already there, if one is. An effect stays where it was made.
    static Ref<SceneObject> AddLoopedParticlesAt(Name particlePrefab, Vector3 position, Name key);
    static Ref<SceneObject> AddLoopedParticlesTo(Name particlePrefab, Object target, Vector3 position,
                                                 Name uniqueObjectID);
    static Ref<SceneObject> AddLoopedParticlesTo(Name particlePrefab, Object target, Name uniqueObjectID);
    static Ref<SceneObject> AddLoopedParticlesTo(Name particlePrefab, const Ref<DrawnObject>& target);

    static void RemoveLoopedParticlesFrom(Name particlePrefab, Name key);
    static void RemoveLoopedParticlesFrom(Name particlePrefab, Object fromTarget, Name uniqueObjectID);
    static void RemoveLoopedParticlesFrom(Name particlePrefab, const Ref<DrawnObject>& fromTarget);
    // The effects themselves go with the scene.
    static void SceneChangeCleanup() { AttachedParticles.Clear(); }

private:
    static std::string GetKey(Name particlePrefabName, Name uniqueObjectID) {
        return uniqueObjectID + particlePrefabName;
    }

    static inline engine::OrderedMap<std::string, Ref<SceneObject>> AttachedParticles;
};

enum class MassRemovalTypeID { UNSET, MiscParticles, ChestParticles, OrbFloatingAnim };

// Drops an object's effect when the scene has already started too many of its kind.
class CriticalMassRemoval : public Component {
public:
    void Describe(Fields& fields) override;
    static void SceneChangeCleanup() { s_started.Clear(); }

private:
    void OnStarted() override { Register(); }
    void Register();

    // How many of each kind this scene has let run.
    static inline engine::OrderedMap<MassRemovalTypeID, int> s_started;

    MassRemovalTypeID m_removalType = MassRemovalTypeID::UNSET;
    Ref<SceneObject> m_objectToRemoveForOptimization;
    Ref<Component_BaseAnimTween> m_componentToRemoveForOptimization;
};

// Keeps the effect with which an object appears from playing again when it is loaded.
class RemoveParticlesOnLoadFromSave : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Update() override;

    Ref<SceneObject> ParticlesToRemove;
    Ref<DrawnObject> Owner;
};

// Shows its own sprite in place of its parent's.
class LockedChestTestGraphicSwap : public Component {
public:
    void Init();

private:
    void OnStarted() override { Init(); }
    void Update() override;
    void SetChestGraphic() const;

    Ref<engine::Sprite> originalArt;
    Ref<engine::Sprite> newArt;
    int m_updatedFrames = 0;
};
