#include "data/definitions/prefab_db.h"

#include "engine/core/pending.h"

// The empty result is what the header promises for an unknown address, so callers need no extra
// case.
Ref<SceneObject> PrefabDB::GetPrefab(const std::string&) {
    engine::Pending("data: definitions and loot");
    return {};
}

// `{}` makes an empty task object here, not a task known to hold a null template.
Task<Ref<SceneObject>> PrefabDB::GetPrefabAsync(std::string) {
    engine::Pending("data: definitions and loot");
    return {};
}

Task<Shared<engine::Picture>> PrefabDB::GetSpriteAsync(std::string) {
    engine::Pending("data: definitions and loot");
    return {};
}

Ref<SceneObject> PrefabDB::InstantiatePrefab(const std::string&, const Ref<SceneObject>&) {
    engine::Pending("data: definitions and loot");
    return {};
}

Task<Ref<SceneObject>> PrefabDB::InstantiatePrefabAsync(std::string, Ref<SceneObject>) {
    engine::Pending("data: definitions and loot");
    return {};
}

// `{}` is false for a bool, so every name reads as absent.
bool PrefabDB::PrefabExists(const std::string&) {
    engine::Pending("data: definitions and loot");
    return {};
}

bool PrefabDB::PrefabOrDefinitionExists(const std::string&) {
    engine::Pending("data: definitions and loot");
    return {};
}

Task<Ref<engine::Sprite>> PrefabDB::GetSpriteRendererFromPrefab(std::string) {
    engine::Pending("data: definitions and loot");
    return {};
}

// Neither the stored name nor the cached template is touched, so each call reports again.
Ref<SceneObject> PrefabRef::Prefab() const {
    engine::Pending("data: definitions and loot");
    return {};
}
