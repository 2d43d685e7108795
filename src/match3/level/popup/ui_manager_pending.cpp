/*
 * Defines the member functions of ui_manager.cpp with bodies that just call engine::Pending,
 * followed by an empty result where one is due. Both files define the same functions, so a program
 * can link only one of them.
 */
#include "match3/level/popup/ui_manager.h"

#include "engine/core/pending.h"

namespace match3 {

void UIManager::CreateUIHierarchy() {
    engine::Pending("match3: level flow");
}

void UIManager::SetCanvas(const Ref<SceneObject>&) {
    engine::Pending("match3: level flow");
}

Ref<SceneObject> UIManager::CreateHolder(UIHolderType, const Ref<SceneObject>&) {
    engine::Pending("match3: level flow");
    return {};
}

Ref<SceneObject> UIManager::GetHolderByType(UIHolderType) const {
    engine::Pending("match3: level flow");
    return {};
}

void UIManager::AddToHolder(const UICacheInfo&) const {
    engine::Pending("match3: level flow");
}

void UIManager::AddToHolder(UIHolderType, const Ref<SceneObject>&, bool) const {
    engine::Pending("match3: level flow");
}

void UIManager::AddUISortingOrderGroup(const Ref<SceneObject>&) {
    engine::Pending("match3: level flow");
}

void UIManager::ResetUIHierarchy() {
    engine::Pending("match3: level flow");
}

Ref<UICacheInfo> UIManager::GetCacheSceneObject(std::type_index) const {
    engine::Pending("match3: level flow");
    // An empty Ref is also the regular answer for a class that isn't cached.
    return {};
}

void UIManager::Update() {
    engine::Pending("match3: level flow");
}

bool UIManager::AddCacheSceneObject(std::type_index, const Ref<UICacheInfo>&) {
    engine::Pending("match3: level flow");
    // False otherwise means that the class is cached already, and UIBoxOverlay::OnCreated returns
    // on it before adding its components. Unlike in that case, the offered object isn't destroyed
    // here.
    return {};
}

void UIManager::RemoveCacheSceneObject(std::type_index) {
    engine::Pending("match3: level flow");
}

void UIManager::SetLoadingOverlayActive(bool) const {
    engine::Pending("match3: level flow");
}

} // namespace match3
