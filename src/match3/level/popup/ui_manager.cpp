/*
 * Splits a canvas into holder layers and keeps one cached UI object per class. SetCanvas finds or
 * creates the holders and then moves the cached objects into them, so objects may be cached before
 * a canvas exists. ResetUIHierarchy is the counterpart: it forgets the holders and parks the
 * globally cached objects under the manager until the next SetCanvas. Whatever enters the Box
 * holder also triggers a refresh of the box overlay.
 */
#include "match3/level/popup/ui_manager.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "match3/level/popup/ui_box_overlay.h"
#include "match3/level/popup/ui_sorting_order.h"

namespace match3 {

constexpr std::array kHolderOrder{UIHolderType::HUD, UIHolderType::Box, UIHolderType::Info, UIHolderType::Effect};

void UIManager::Update() {
    // The last step may take the value slightly below zero: 0.01 minus a delta of 0.016 leaves
    // -0.006.
    if (!isNotDoUpdate && backBlockTime > 0)
        backBlockTime -= Time::Delta();
}

void UIManager::CreateUIHierarchy() {
    for (const Ref<SceneObject>& root : engine::World::Roots()) {
        if (root->Name() == "UI" && root->GetComponent<engine::Canvas>())
            SetCanvas(root);
    }
}

void UIManager::SetCanvas(const Ref<SceneObject>& canvas) {
    if (!canvas)
        return;
    for (const UIHolderType type : kHolderOrder) {
        const Ref<SceneObject> existing = canvas->Find(EnumName(type));
        const Ref<SceneObject> holder = existing ? existing : CreateHolder(type, canvas);
        AddUISortingOrderGroup(holder);
        // A holder that is already recorded stays in place, so a second canvas doesn't replace the
        // first until ResetUIHierarchy has cleared the map.
        if (!GetHolderByType(type))
            m_holders.Set(type, holder);
    }
    // Moving each holder to the end in turn leaves them in the order of kHolderOrder, in front of
    // any other children of the canvas.
    for (const UIHolderType type : kHolderOrder)
        GetHolderByType(type)->SetAsLastSibling();
    for (const auto& [type, info] : m_cacheObjects) {
        if (info)
            AddToHolder(*info);
    }
}

Ref<SceneObject> UIManager::CreateHolder(UIHolderType type, const Ref<SceneObject>& canvas) {
    // Listed before the holder is created, so the loop below isn't disturbed by the new child or
    // by the children that it moves away.
    const std::vector<Ref<SceneObject>> children = canvas->Children();
    const Ref<SceneObject> holder = SceneObject::Create(std::string(EnumName(type)), canvas);
    holder->SetLayer(canvas->Layer());
    engine::RectTransform::Of(holder)->Stretch();
    // Only a newly created HUD holder adopts the loose children of the canvas. Children named like
    // a holder stay where they are, or the other layers would end up inside the HUD.
    if (type != UIHolderType::HUD)
        return holder;

    for (const Ref<SceneObject>& child : children) {
        const bool isHolder =
            std::ranges::any_of(kHolderOrder, [&](UIHolderType other) { return child->Name() == EnumName(other); });
        if (!isHolder)
            child->SetParent(holder, false);
    }
    return holder;
}

Ref<SceneObject> UIManager::GetHolderByType(UIHolderType type) const {
    return m_holders.Get(type, nullptr);
}

void UIManager::AddToHolder(const UICacheInfo& info) const {
    AddToHolder(info.HolderType(), info.CacheSceneObject(), false);
}

void UIManager::AddToHolder(UIHolderType type, const Ref<SceneObject>& child, bool worldStay) const {
    const Ref<SceneObject> holder = GetHolderByType(type);
    // Without a holder this does nothing; a cached object then gets its place in the next
    // SetCanvas.
    if (!holder || !child)
        return;
    child->SetParent(holder, worldStay);
    if (type == UIHolderType::Box) {
        AddUISortingOrderGroup(child);
        UIBoxOverlay::StaticUpdateView();
    }
}

void UIManager::AddUISortingOrderGroup(const Ref<SceneObject>& object) {
    if (!isOpenUISortingOrderGroup)
        return;
    object->GetOrAddComponent<engine::Canvas>();
    object->GetOrAddComponent<UISortingOrder>();
    object->GetOrAddComponent<UISortingOrderGroup>();
}

void UIManager::ResetUIHierarchy() {
    m_holders.Clear();
    if (UILoadingOverlay_)
        UILoadingOverlay_->SetParent(Object(), false);
    // Dead entries go along with those that aren't global, which is why the loop below can use
    // info unchecked. The dropped objects aren't destroyed here and stay under their present
    // parent.
    std::erase_if(m_cacheObjects, [](const auto& entry) { return !entry.second || !entry.second->GlobalCache(); });
    for (const auto& [type, info] : m_cacheObjects)
        info->CacheSceneObject()->SetParent(Object(), false);
}

bool UIManager::AddCacheSceneObject(std::type_index type, const Ref<UICacheInfo>& info) {
    if (GetCacheSceneObject(type)) {
        Destroy(info->CacheSceneObject());
        return false;
    }
    m_cacheObjects.emplace_back(type, info);
    AddToHolder(*info);
    return true;
}

// An entry whose object is gone counts as absent, so a new object of that class can be cached
// beside it.
Ref<UICacheInfo> UIManager::GetCacheSceneObject(std::type_index type) const {
    for (const auto& [cachedType, info] : m_cacheObjects) {
        if (cachedType == type && info)
            return info;
    }
    return nullptr;
}

void UIManager::RemoveCacheSceneObject(std::type_index type) {
    if (const Ref<UICacheInfo> info = GetCacheSceneObject(type))
        Destroy(info->CacheSceneObject());
    // Erases by type and not by object, which also clears such dead entries.
    std::erase_if(m_cacheObjects, [&](const auto& entry) { return entry.first == type; });
}

void UIManager::SetLoadingOverlayActive(bool active) const {
    if (UILoadingOverlay_)
        UILoadingOverlay_->SetActive(active);
}

} // namespace match3
