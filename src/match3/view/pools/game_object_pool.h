#pragma once

#include "engine/prelude.h"
#include "engine/render/renderer.h"

namespace engine {
class ParticleSystem;
class Rig;
} // namespace engine

namespace match3 {

class GameObjectPool;

// The scenes in which a pool is kept, as bits.
enum class PoolPlace { None = 0, Map = 1, Level = 2, Global = 4095 };
enum class PoolObjectResource { Resource, AssetsBundle };

// Marks an object that a `GameObjectPool` made, and wakes it for each use.
class PooledObj : public Component {
public:
    void Describe(Fields& fields) override;

    PoolObjectResource resource = PoolObjectResource::Resource;
    int place = 0; // PoolPlace bits
    Ref<GameObjectPool> pool;
    bool isInPool = false;
    bool scriptIsDynamicAdded = false;

    // Activates it, looking as it did when the cache was made.
    virtual void Get();
    virtual void Release();
    void PlayParticles();
    // Handing an object out starts none of its animations.
    void PlayAnimations() {}
    void SetAnimationsState(bool enable);
    void UpdateCache();
    // Counts its uses, so that a late return can tell whether it has been handed out again meanwhile.
    int UseCount() const { return m_useCount; }

private:
    // What users change on a renderer.
    struct Look {
        Ref<engine::Renderer> renderer;
        Vector3 position;
        Color color;
        Shared<engine::Material> material;
        engine::SortingLayer sortingLayer;
        int sortingOrder;
    };

    std::vector<Ref<engine::Rig>> m_cachedSkeletalAnim;
    std::vector<Ref<engine::ParticleSystem>> m_cachedParticles;
    std::vector<Look> m_looks;
    int m_useCount = 0;
};

// The instances of one template. It grows with demand, and the free ones wait inactive below its object.
class GameObjectPool : public Component {
public:
    int place = 0; // PoolPlace bits
    std::string path;
    Ref<PooledObj> prefab; // Never handed out.

    int CountAll() const { return m_countAll; }
    int CountInactive() const { return engine::CountOf(m_stack); }
    int CountActive() const { return CountAll() - CountInactive(); }

    void PreLoad(int count);
    Ref<PooledObj> CreateOneInstance();
    Ref<PooledObj> Get();
    // One that is gone or free already is ignored.
    void Release(const Ref<PooledObj>& element);
    // Keeps at most `count` free instances. With none to keep, the pool itself goes.
    void CutOff(int count);
    // Frees the instances in use that are still below the pool's object.
    void RecycleActiveChild();

private:
    std::vector<Ref<PooledObj>> m_stack;
    int m_countAll = 0;
};

} // namespace match3
