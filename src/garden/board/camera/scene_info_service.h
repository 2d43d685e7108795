#pragma once

#include "engine/prelude.h"
#include "platform/common/singleton.h"

#include <any>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {
class Canvas;
class CanvasGroup;
class CanvasScaler;
} // namespace engine

namespace Qelm::CameraSystem {
class ABaseCamera;
}

namespace Qelm::SceneSystem {

// The scene's one object of a type, or its list of them.
class SceneInfoModel {
public:
    // The first stays.
    template <class T>
    static void Register(const Ref<T>& instance) {
        sceneObjects.try_emplace(typeid(T), instance);
    }
    // Whichever instance is stored.
    template <class T>
    static void Remvoe() {
        sceneObjects.erase(typeid(T));
    }
    template <class T>
    static Ref<T> Get() {
        const auto found = sceneObjects.find(typeid(T));
        return found == sceneObjects.end() ? nullptr : std::any_cast<Ref<T>>(found->second);
    }

    template <class T>
    static void RegisterToList(const Ref<T>& instance) {
        sceneObjects.try_emplace(typeid(List<T>), List<T>());
        GetList<T>()->push_back(instance);
    }
    template <class T>
    static void RemoveFromList(const Ref<T>& instance) {
        List<T>* list = GetList<T>();
        if (list && engine::RemoveFirst(*list, instance) && list->empty())
            sceneObjects.erase(typeid(List<T>));
    }
    // Null rather than empty.
    template <class T>
    static std::vector<Ref<T>>* GetList() {
        const auto found = sceneObjects.find(typeid(List<T>));
        return found == sceneObjects.end() ? nullptr : std::any_cast<List<T>>(&found->second);
    }

    static void Clear() { sceneObjects.clear(); }

private:
    template <class T>
    using List = std::vector<Ref<T>>;

    static inline std::unordered_map<std::type_index, std::any> sceneObjects;
};

// The same registry, announcing each change with the instance's own type.
class SceneInfoService {
public:
    static inline Event<std::type_index> ComponentRegistered;
    static inline Event<std::type_index> ComponentUnregistered;

    template <class T>
    static void Register(T* instance) {
        SceneInfoModel::Register<T>(instance);
        ComponentRegistered.Raise(typeid(*instance));
    }
    template <class T>
    static void RegisterToList(T* instance) {
        SceneInfoModel::RegisterToList<T>(instance);
        ComponentRegistered.Raise(typeid(*instance));
    }
    template <class T>
    static void Remove(T* instance) {
        SceneInfoModel::Remvoe<T>();
        ComponentUnregistered.Raise(typeid(*instance));
    }
    template <class T>
    static void RemoveFromList(T* instance) {
        SceneInfoModel::RemoveFromList<T>(instance);
        ComponentUnregistered.Raise(typeid(*instance));
    }
    template <class T>
    static Ref<T> Get() {
        return SceneInfoModel::Get<T>();
    }
    template <class T>
    static const std::vector<Ref<T>>* GetList() {
        return SceneInfoModel::GetList<T>();
    }
};

// The canvas that stands in the garden itself, for meters and popups over objects.
class SceneUIController : public Qelm::Singleton<SceneUIController> {
public:
    Ref<engine::Canvas> canvas;
    Ref<engine::CanvasScaler> scaler;
    Ref<engine::CanvasGroup> canvasGroup;

    void SetCanvasCamera(const Ref<CameraSystem::ABaseCamera>& baseCamera);
    // A copy of the template at that point of the world, at the scale of the meters. Empty without a scene canvas.
    static Ref<SceneObject> ShowPopup(std::string_view address, Vector3 position);

private:
    void OnCreated() override;
    void OnDestroyed() override;
};

} // namespace Qelm::SceneSystem

using Qelm::SceneSystem::SceneInfoService, Qelm::SceneSystem::SceneUIController;
