#pragma once

#include "platform/common/singleton.h"

#include <typeindex>

namespace match3 {

// The layers of the play scene's canvas, from back to front.
enum class UIHolderType { HUD, Box, Info, Effect };

// A UI object of which the UIManager keeps one.
class UICacheInfo {
public:
    virtual ~UICacheInfo() = default;

    virtual UIHolderType HolderType() const = 0;
    // Whether it is kept when the scene is left.
    virtual bool GlobalCache() const = 0;
    virtual Ref<SceneObject> CacheSceneObject() const = 0;
};

// Something that can use up the back key.
class IEscape {
public:
    virtual ~IEscape() = default;

    virtual bool CanEscape() = 0;
};

// Divides the play scene's canvas into holders, and keeps single UI objects by their class.
class UIManager : public Qelm::Singleton<UIManager> {
public:
    inline static bool isOpenUISortingOrderGroup = false;

    float backBlockTime = 0; // Seconds, counting down.
    bool isNotDoUpdate = false;
    Ref<SceneObject> UILoadingOverlay_;

    // Holders

    // On the canvas of the root object "UI".
    void CreateUIHierarchy();
    void SetCanvas(const Ref<SceneObject>& canvas);
    static Ref<SceneObject> CreateHolder(UIHolderType type, const Ref<SceneObject>& canvas);
    Ref<SceneObject> GetHolderByType(UIHolderType type) const;
    void AddToHolder(const UICacheInfo& info) const;
    void AddToHolder(UIHolderType type, const Ref<SceneObject>& child, bool worldStay) const;
    static void AddUISortingOrderGroup(const Ref<SceneObject>& object);
    // Before the scene goes: rescues the objects that are kept, and forgets the rest.
    void ResetUIHierarchy();

    // The cache

    // When one of the class is cached already, destroys the offered object and gives false.
    template <class T>
    bool AddCacheSceneObject(T* info) {
        return AddCacheSceneObject(typeid(T), Ref<T>(info).template As<UICacheInfo>());
    }
    template <class T>
    Ref<T> GetCacheSceneObject() const {
        return GetCacheSceneObject(typeid(T)).template As<T>();
    }
    Ref<UICacheInfo> GetCacheSceneObject(std::type_index type) const;
    template <class T>
    void RemoveCacheSceneObject() {
        RemoveCacheSceneObject(typeid(T));
    }

    void ShowUILoadingOverlay() const { SetLoadingOverlayActive(true); }
    void HideUILoadingOverlay() const { SetLoadingOverlayActive(false); }

private:
    void Update() override;

    bool AddCacheSceneObject(std::type_index type, const Ref<UICacheInfo>& info);
    void RemoveCacheSceneObject(std::type_index type);
    void SetLoadingOverlayActive(bool active) const;

    std::vector<std::pair<std::type_index, Ref<UICacheInfo>>> m_cacheObjects;
    engine::OrderedMap<UIHolderType, Ref<SceneObject>> m_holders;
};

} // namespace match3
