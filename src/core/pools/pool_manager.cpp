/*
 * Hands out objects by address, reusing waiting ones before loading new ones. UnSpawn switches an
 * object off, moves it under the manager and puts it at the back of its key's queue; SpawnAsync
 * takes from the front. The key given to UnSpawn must match the address used for spawning, or the
 * object will not be found again.
 */
#include "core/pools/pool_manager.h"

#include "engine/assets/assets.h"
#include "platform/assets/asset_loader_service.h"

REGISTER_COMPONENT(PoolManager);

Task<Ref<SceneObject>> PoolManager::SpawnAsync(std::string pathKey, Ref<SceneObject> parent, bool active) {
    Ref<SceneObject> pooled;
    if (auto* queue = m_waiting.Find(pathKey); queue && !queue->empty()) {
        pooled = queue->front();
        queue->pop_front();
    }
    // The reference is empty when nothing waits, and also when the waiting object has been
    // destroyed meanwhile.
    if (!pooled)
        co_return co_await CreateOneAsync(pathKey, parent, active);

    pooled->SetName(pathKey);
    pooled->SetParent(parent, false);
    if (active)
        pooled->SetActive(true);
    co_return pooled;
}

Task<Ref<SceneObject>> PoolManager::CreateOneAsync(std::string address, Ref<SceneObject> parent, bool active) {
    const engine::AssetHandle handle = engine::Assets::LoadAsync<SceneObject>(address);
    co_await handle.Completion();
    const Ref<SceneObject> prefab = handle.Result<SceneObject>();
    // The parent may be destroyed while the load is awaited. WasSet tells that case from a call
    // that gave no parent, which is allowed.
    const bool parentIsGone = parent.WasSet() && !parent;
    if (!prefab || parentIsGone) {
        handle.Release();
        co_return nullptr;
    }

    const Ref<SceneObject> object = Instantiate(prefab, parent);
    object->SetName(address);
    // From here the component on the object holds the handle; the failure path above releases it
    // itself.
    object->GetOrAddComponent<SelfReleaseInstance>()->SetReleaseInstance(handle);
    if (active)
        object->SetActive(true);
    co_return object;
}

void PoolManager::UnSpawn(std::string_view pathKey, const Ref<SceneObject>& gO, int maxCycleCount) {
    if (!gO)
        return;
    if (pathKey.empty()) {
        Destroy(gO);
        return;
    }
    gO->SetActive(false);
    gO->SetParent(Object(), false);
    const auto* queue = m_waiting.Find(pathKey);
    // The queue is made with the key's first object, so the limit applies from the second on: with
    // a limit of 0 the first is kept and the next destroyed.
    if (!queue || std::ssize(*queue) < maxCycleCount)
        m_waiting.GetOrAdd(pathKey).push_back(gO);
    else
        Destroy(gO);
}
