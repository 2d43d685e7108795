#pragma once

#include "data/definitions/prefab_names.h"
#include "engine/prelude.h"

#include <string>

namespace engine {
class Picture;
class Sprite;
} // namespace engine

// The garden's door to templates and pictures. An unknown address gives nothing, and is no error.
class PrefabDB : public PrefabNames {
public:
    static Ref<SceneObject> GetPrefab(const std::string& name);
    static Task<Ref<SceneObject>> GetPrefabAsync(std::string name);
    static Task<Shared<engine::Picture>> GetSpriteAsync(std::string name);

    // The copy is named after the address.
    static Ref<SceneObject> InstantiatePrefab(const std::string& name, const Ref<SceneObject>& parent = nullptr);
    static Task<Ref<SceneObject>> InstantiatePrefabAsync(std::string name, Ref<SceneObject> parent = nullptr);

    static bool PrefabExists(const std::string& name);
    static bool PrefabOrDefinitionExists(const std::string& name);

    // The sprite that a kind of object is drawn with. It is its template's: read it, and do not change it.
    static Task<Ref<engine::Sprite>> GetSpriteRendererFromPrefab(std::string name);
};

// A template that a table row names, loaded when it is first needed.
class PrefabRef {
public:
    explicit PrefabRef(std::string name = {}) : _prefabName(std::move(name)) {}

    const std::string& Name() const { return _prefabName; }
    // A load that failed is tried again.
    Ref<SceneObject> Prefab() const;

private:
    std::string _prefabName;
    mutable Ref<SceneObject> _prefab;
};
