/*
 * Lends out interface objects and takes them back for reuse. Returned objects wait in one queue
 * per template name, under the pool's own inactive object, which keeps them unseen. A spawn takes
 * the front of the queue, or instantiates the template when nothing usable is there; handing an
 * object back puts it at the end. The task and callback forms share these queues.
 */
#include "ui/framework/ui_pool_manager.h"

#include "platform/assets/asset_fetch_system.h"
#include "platform/common/scene_hooks.h"
#include "ui/framework/pictures_ahead.h"
#include "ui/framework/ui_system.h"

using engine::Quaternion;

namespace {

void Place(SceneObject& object, Vector3 position, Quaternion rotation, Vector3 scale) {
    object.SetLocalPosition(position);
    object.SetLocalRotation(rotation);
    object.SetLocalScale(scale);
}

} // namespace

REGISTER_COMPONENT(UIPoolManager);

Ref<UIPoolManager> UIPoolManager::Instance() {
    if (!s_instance && !UISystem::Instance().HasInit)
        UISystem::Instance().InitSystem();
    return s_instance;
}

void UIPoolManager::OnCreated() {
    s_instance = this;
    Object()->SetActive(false); // and with it all that is parked
}

// The parent is checked before the queue is touched, so a call without one loses nothing. An entry
// whose object has been destroyed is still removed and comes back empty, and the caller then makes
// a new one.
Ref<SceneObject> UIPoolManager::Take(const std::string& name, const Ref<SceneObject>& parent) {
    auto* const parked = gOPoollDict.Find(name);
    if (!parked || parked->empty() || !parent)
        return nullptr;
    const Ref<SceneObject> object = parked->front();
    parked->pop_front();
    if (object)
        object->SetParent(parent, false);
    return object;
}

Task<Ref<SceneObject>> UIPoolManager::Spawn(std::string name, Ref<SceneObject> parent, Vector3 position,
                                            Quaternion rotation, Vector3 scale, Callback callback, bool active) {
    const Ref<SceneObject> object = Take(name, parent);
    if (!object)
        co_return co_await CreateOneAsync(name, parent, position, rotation, scale, callback, active);
    Place(*object, position, rotation, scale);
    object->SetActive(active);
    RunIfSet(callback, object);
    co_return object;
}

Task<Ref<SceneObject>> UIPoolManager::CreateOneAsync(std::string name, Ref<SceneObject> parent, Vector3 position,
                                                     Quaternion rotation, Vector3 scale, Callback callback,
                                                     bool active) {
    if (!parent)
        co_return nullptr;
    const Ref<SceneObject> object = co_await AssetFetchSystem::Instance().InstantiateAsync(name, parent);
    if (!object)
        co_return nullptr;
    // Here the callback runs before the object is activated, but for a reused one after, so it
    // must not count on either. If it throws a standard exception, the new object is destroyed and
    // the caller gets nothing.
    try {
        Place(*object, position, rotation, scale);
        RunIfSet(callback, object);
        object->SetActive(active);
        co_return object;
    } catch (const std::exception& error) {
        Log::Warning("could not set up {}: {}", name, error.what());
        Destroy(object);
        co_return nullptr;
    }
}

void UIPoolManager::SpawnAsync(std::string name, const Ref<SceneObject>& parent, Callback callback) {
    if (const auto host = SystemMonoEvent::Instance())
        host->StartRoutine(Coroutine_SpawnAsync(std::move(name), parent, std::move(callback)));
}

Routine UIPoolManager::Coroutine_SpawnAsync(std::string name, Ref<SceneObject> parent, Callback callback) {
    const Ref<SceneObject> object = Take(name, parent);
    if (!object)
        co_return co_await Coroutine_Create(name, parent, callback);
    // A reused object still has the placement of its last use, hence the reset.
    Place(*object, Vector3(0), {1, 0, 0, 0}, Vector3(1));
    object->SetActive(true);
    RunIfSet(callback, object);
}

Routine UIPoolManager::Coroutine_Create(std::string name, Ref<SceneObject> parent, Callback callback) {
    const Ref<SceneObject> object = co_await AssetFetchSystem::Instance().InstantiateAsync(name, parent);
    if (!object)
        co_return;
    object->SetLocalScale(Vector3(1));
    object->SetActive(true);
    RunIfSet(callback, object);
}

Task<> UIPoolManager::WarmSpawn(std::vector<std::string> names) {
    // One that is parked already is taken and put back, so the queue does not grow, even for a
    // name listed twice.
    for (const std::string& name : names)
        UnSpawn(name, co_await Spawn(name, Object()));
}

Task<Ref<SceneObject>> UIPoolManager::Prepare(std::string name) {
    const Ref<UIPoolManager> self = this;
    if (const auto* parked = gOPoollDict.Find(name); !parked || parked->empty())
        UnSpawn(name, co_await Spawn(name, Object()));
    // Looked up again, since the pool may have been destroyed or the object taken during the wait.
    const auto* parked = self ? gOPoollDict.Find(name) : nullptr;
    if (!parked || parked->empty() || !parked->front())
        co_return nullptr;
    pictures_ahead::Read(*parked->front());
    co_return parked->front();
}

bool UIPoolManager::IsParked(const std::string& name) const {
    const auto* parked = gOPoollDict.Find(name);
    // Only the front counts, as the next take removes that one: if it has been destroyed the
    // answer is false, even with live ones behind it.
    return parked && !parked->empty() && parked->front();
}

void UIPoolManager::UnSpawn(const std::string& name, const Ref<SceneObject>& object, int maxCycleCount) {
    if (!object)
        return;
    if (name.empty())
        return Destroy(object);
    object->SetParent(Object(), false);
    // Read before the entry is added. A name's first object is parked whatever the cap; after
    // that, with a cap of 20, the twentieth is kept and the next destroyed. The entry outlasts its
    // objects, so an emptied queue is not a first again.
    const bool isFirst = !gOPoollDict.Contains(name);
    auto& parked = gOPoollDict.GetOrAdd(name);
    if (isFirst || std::ssize(parked) < maxCycleCount) {
        parked.push_back(object);
    } else {
        Destroy(object);
    }
}
