#pragma once

#include "engine/prelude.h"
#include "platform/common/singleton.h"

namespace match3 {

// A simple pool by template address, beside the `GameObjectPoolManager` that serves the board. Its `PoolDestroy` is
// the usual way to be rid of an effect.
class ObjectPool : public Qelm::Singleton<ObjectPool> {
public:
    // Hands the object and the pooled objects below it to the pool manager after `delay` seconds. What belongs to no
    // pool is destroyed.
    static void PoolDestroy(const Ref<SceneObject>& object, float delay = 0, const std::string& sortingLayer = "");

    // Only the first call for a path makes any.
    static void Preload(const std::string& path, int count);
    // Empty for an unknown path, and with `onlyPooled` when none is free.
    static Ref<SceneObject> GetSceneObject(const std::string& path, bool onlyPooled = false);
    static void PoolObject(const Ref<SceneObject>& object, float delay = 0);
    // Tops every path up to its preloaded count.
    static void RefillPool();
    static void Reset();

    // Takes back an object of this pool; of any other, takes back the children and destroys the rest.
    void IPoolDestory(const Ref<SceneObject>& object, float delay, int nodeCount, const std::string& sortingLayer);
    // The pool keeps no record of its use to write out.
    void SaveDebugData(const std::string& /*path*/) {}

private:
    struct Stock {
        std::vector<Ref<SceneObject>> free;
        int preloadCount = 0;
    };

    Ref<SceneObject> CheckAndAddToPrefabDict(const std::string& path);
    void DoLoad(const std::string& path, int count);
    Ref<SceneObject> IGetSceneObject(const std::string& path, bool onlyPooled);
    void IPoolObject(const Ref<SceneObject>& object);
    Routine DoPool(Ref<SceneObject> object, float delay);
    Routine DelayPoolObject(Ref<SceneObject> object, float delay, std::string sortingLayer);

    engine::OrderedMap<std::string, Ref<SceneObject>> m_prefabDict;
    engine::OrderedMap<std::string, Stock> m_poolDict;
    engine::OrderedMap<Ref<SceneObject>, std::string> m_pathDict; // Of all that it ever made or handed out.
};

} // namespace match3
