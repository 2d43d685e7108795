/*
 * Bodies for the ObjectPool methods that keep no stock: each passes the same tag to
 * engine::Pending and leaves the three dictionaries alone. They have the same signatures as those
 * in object_pool.cpp, so one program can link only one of the two sets.
 */
#include "match3/view/pools/object_pool.h"

#include "engine/core/pending.h"

namespace match3 {

void ObjectPool::PoolDestroy(const Ref<SceneObject>&, float, const std::string&) {
    engine::Pending("match3: views");
}

void ObjectPool::Preload(const std::string&, int) {
    engine::Pending("match3: views");
}

// Empty is also the answer for an unknown path, so a caller that tests for it needs no other
// branch.
Ref<SceneObject> ObjectPool::GetSceneObject(const std::string&, bool) {
    engine::Pending("match3: views");
    return {};
}

void ObjectPool::PoolObject(const Ref<SceneObject>&, float) {
    engine::Pending("match3: views");
}

void ObjectPool::RefillPool() {
    engine::Pending("match3: views");
}

void ObjectPool::Reset() {
    engine::Pending("match3: views");
}

void ObjectPool::IPoolDestory(const Ref<SceneObject>&, float, int, const std::string&) {
    engine::Pending("match3: views");
}

Ref<SceneObject> ObjectPool::CheckAndAddToPrefabDict(const std::string&) {
    engine::Pending("match3: views");
    return {};
}

void ObjectPool::DoLoad(const std::string&, int) {
    engine::Pending("match3: views");
}

Ref<SceneObject> ObjectPool::IGetSceneObject(const std::string&, bool) {
    engine::Pending("match3: views");
    return {};
}

void ObjectPool::IPoolObject(const Ref<SceneObject>&) {
    engine::Pending("match3: views");
}

// The object is not taken back, and the routine returned is a default-constructed one.
Routine ObjectPool::DoPool(Ref<SceneObject>, float) {
    engine::Pending("match3: views");
    return {};
}

Routine ObjectPool::DelayPoolObject(Ref<SceneObject>, float, std::string) {
    engine::Pending("match3: views");
    return {};
}

} // namespace match3
