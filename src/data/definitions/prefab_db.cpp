/*
 * Finds prefabs and pictures by name through Assets and makes copies of prefabs in the scene. The
 * asynchronous members finish without waiting on a load, since they wrap the direct calls.
 */
#include "data/definitions/prefab_db.h"

#include "data/definitions/match_object_definition.h"
#include "engine/assets/assets.h"
#include "engine/render/sprite.h"
#include "engine/scene/templates.h"
#include "platform/assets/asset_loader_service.h"

using engine::AssetHandle, engine::Assets;

namespace {

Ref<SceneObject> Named(const Ref<SceneObject>& object, const std::string& name) {
    if (object)
        object->SetName(name);
    return object;
}

// Owns the handle from here on: it is released at once when there is no prefab, and otherwise
// passed to a component on the copy.
Ref<SceneObject> CopyOf(const AssetHandle& handle, const std::string& name, const Ref<SceneObject>& parent) {
    const Ref<SceneObject> prefab = Named(handle.Result<SceneObject>(), name);
    if (!prefab) {
        handle.Release();
        return nullptr;
    }
    const Ref<SceneObject> copy = Named(Instantiate(prefab, parent), name);
    copy->GetOrAddComponent<SelfReleaseInstance>()->SetReleaseInstance(handle);
    return copy;
}

} // namespace

Ref<SceneObject> PrefabDB::GetPrefab(const std::string& name) {
    return Named(Assets::Get<SceneObject>(name), name);
}

// Everything ships with the game, so a load has nothing to wait for.
Task<Ref<SceneObject>> PrefabDB::GetPrefabAsync(std::string name) {
    co_return GetPrefab(name);
}

Task<Shared<engine::Picture>> PrefabDB::GetSpriteAsync(std::string name) {
    co_return Assets::Get<engine::Picture>(name);
}

Ref<SceneObject> PrefabDB::InstantiatePrefab(const std::string& name, const Ref<SceneObject>& parent) {
    return name.empty() ? nullptr : CopyOf(Assets::Load<SceneObject>(name), name, parent);
}

// Name and parent are taken by value because a coroutine keeps its parameters in its own frame,
// while a reference could outlive its target.
Task<Ref<SceneObject>> PrefabDB::InstantiatePrefabAsync(std::string name, Ref<SceneObject> parent) {
    co_return InstantiatePrefab(name, parent);
}

bool PrefabDB::PrefabExists(const std::string& name) {
    return !name.empty() && !Assets::Locate(name).empty();
}

// A definition is enough, even when no asset can be located under that name.
bool PrefabDB::PrefabOrDefinitionExists(const std::string& name) {
    return MatchObjectDefinition::ContainsKey(name) || PrefabExists(name);
}

Task<Ref<engine::Sprite>> PrefabDB::GetSpriteRendererFromPrefab(std::string name) {
    const Ref<SceneObject> prefab = co_await GetPrefabAsync(name);
    co_return prefab ? prefab->GetComponentInChildren<engine::Sprite>(true) : nullptr;
}

Ref<SceneObject> PrefabRef::Prefab() const {
    // Looked up on first use and kept. A lookup that found nothing is repeated next time.
    if (!_prefab && !_prefabName.empty())
        _prefab = PrefabDB::GetPrefab(_prefabName);
    return _prefab;
}
