/*
 * Keeps inactive copies of templates by path and lends them out, making new ones when the stock
 * runs dry. The static methods find the singleton and do nothing, or return empty, without it; the
 * instance methods do the work. Preload opens a stock for a path, IGetSceneObject takes from it,
 * and IPoolObject puts back. The path recorded for each object leads it home, so the three
 * dictionaries must stay in step.
 */
#include "match3/view/pools/object_pool.h"

#include "engine/assets/assets.h"
#include "engine/render/renderer.h"
#include "match3/view/asset_utility.h"

namespace match3 {

// Goes straight to AssetUtility and leaves this pool's dictionaries alone; the sorting layer has
// no effect here.
void ObjectPool::PoolDestroy(const Ref<SceneObject>& object, float delay, const std::string&) {
    AssetUtility::PoolDestroy(object, delay, true);
}

void ObjectPool::Preload(const std::string& path, int count) {
    const Ref<ObjectPool> pool = GetInstance();
    // The stock has to exist before DoLoad, which looks it up by path. After a call with 5, a
    // later one with 10 adds nothing.
    if (pool && pool->m_poolDict.TryAdd(path, {.preloadCount = count}))
        pool->DoLoad(path, count);
}

Ref<SceneObject> ObjectPool::GetSceneObject(const std::string& path, bool onlyPooled) {
    const Ref<ObjectPool> pool = GetInstance();
    return pool ? pool->IGetSceneObject(path, onlyPooled) : nullptr;
}

void ObjectPool::PoolObject(const Ref<SceneObject>& object, float delay) {
    if (const Ref<ObjectPool> pool = GetInstance())
        pool->StartRoutine(pool->DoPool(object, delay));
}

void ObjectPool::RefillPool() {
    if (const Ref<ObjectPool> pool = GetInstance()) {
        // Only free objects count, not those in use: with 10 preloaded and 4 free, 6 are made. A
        // surplus gives a negative count, for which DoLoad makes none.
        for (const auto& [path, stock] : pool->m_poolDict)
            pool->DoLoad(path, stock.preloadCount - engine::CountOf(stock.free));
    }
}

// The templates and the free objects are its children.
void ObjectPool::Reset() {
    if (const Ref<ObjectPool> pool = GetInstance()) {
        pool->Object()->DestroyChildren();
        // The dictionaries go together with the children, or they would still offer destroyed
        // objects. Objects on loan were unparented and survive, but IPoolDestory no longer knows
        // them and destroys them.
        pool->m_prefabDict.Clear();
        pool->m_poolDict.Clear();
        pool->m_pathDict.Clear();
    }
}

Ref<SceneObject> ObjectPool::CheckAndAddToPrefabDict(const std::string& path) {
    if (const Ref<SceneObject> known = m_prefabDict.Get(path))
        return known;
    // A failed lookup is not remembered, so the next call tries again.
    const Ref<SceneObject> source = engine::Assets::Get<SceneObject>(path);
    if (!source)
        return nullptr;
    const Ref<SceneObject> prefab = Instantiate(source, Object());
    prefab->SetActive(false);
    return m_prefabDict.Set(path, prefab);
}

void ObjectPool::DoLoad(const std::string& path, int count) {
    const Ref<SceneObject> prefab = CheckAndAddToPrefabDict(path);
    for (int i = 0; prefab && i < count; ++i) {
        const Ref<SceneObject> object = Instantiate(prefab, Object());
        m_pathDict.Set(object, path);
        m_poolDict.At(path).free.push_back(object);
    }
}

Ref<SceneObject> ObjectPool::IGetSceneObject(const std::string& path, bool onlyPooled) {
    Ref<SceneObject> object;
    // The step removes whatever the body took, so empty references are dropped on the way. With a
    // stock of A and then an empty one, the first pass discards the empty one and the second takes
    // A.
    for (Stock* stock = m_poolDict.Find(path); stock && !object && !stock->free.empty(); stock->free.pop_back())
        object = stock->free.back();
    // A path that was never preloaded can still be served here, but has no stock, so IPoolObject
    // destroys its objects on return.
    if (const auto prefab = object || onlyPooled ? nullptr : CheckAndAddToPrefabDict(path))
        object = Instantiate(prefab);
    if (!object)
        return nullptr;
    m_pathDict.Set(object, path);
    object->SetParent(nullptr, false);
    object->SetLocalPosition(Vector3(0));
    object->SetActive(true);
    return object;
}

void ObjectPool::IPoolObject(const Ref<SceneObject>& object) {
    if (!object)
        return;
    Stock* stock = m_poolDict.Find(m_pathDict.Get(object));
    if (!stock)
        return Destroy(object);
    object->SetActive(false);
    object->SetParent(Object(), false);
    // An object returned twice is stocked once; otherwise two callers could be given the same one.
    engine::AddUnique(stock->free, object);
}

void ObjectPool::IPoolDestory(const Ref<SceneObject>& object, float delay, int nodeCount,
                              const std::string& sortingLayer) {
    if (!object)
        return;
    if (m_pathDict.Contains(object)) {
        StartRoutine(DelayPoolObject(object, delay, sortingLayer));
        return;
    }
    // Only direct children are examined, since they are passed a depth of 1.
    if (nodeCount == 0) {
        for (const Ref<SceneObject>& child : object->Children())
            IPoolDestory(child, delay, 1, "");
    }
    Destroy(object, delay);
}

Routine ObjectPool::DoPool(Ref<SceneObject> object, float delay) {
    co_await WaitSeconds(delay);
    IPoolObject(object);
}

// The arguments are copies because the routine outlives the call that started it. The object is
// tested after the wait, as it may be gone by then.
Routine ObjectPool::DelayPoolObject(Ref<SceneObject> object, float delay, std::string sortingLayer) {
    if (delay > 0)
        co_await WaitSeconds(delay);
    if (object && !sortingLayer.empty()) {
        for (const auto& renderer : object->GetComponentsInChildren<engine::Renderer>(true))
            renderer->SetSortingLayer(sortingLayer);
    }
    IPoolObject(object);
}

} // namespace match3
