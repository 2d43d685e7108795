/*
 * Defines the same manager members as popup_panel_manager.cpp, but each body just calls
 * engine::Pending and returns an empty value where one is due, so a program links one of the two
 * files. No request is queued, loaded or shown here.
 */
#include "match3/level/popup/popup_panel_manager.h"

#include "engine/core/pending.h"

namespace match3 {

Ref<PopupPanelManager> PopupPanelManager::Current() {
    engine::Pending("match3: level flow");
    // Callers see the same empty result as before the play scene has been loaded.
    return {};
}

Shared<PopupPanelAnimInfo> PopupPanelManager::CreateDefaultPopupPanelAnimInfo(std::type_index) {
    engine::Pending("match3: level flow");
    // A null request, where the other definition makes a new one for each call.
    return {};
}

void PopupPanelManager::ShowBox(const Shared<PopupPanelAnimInfo>&) {
    engine::Pending("match3: level flow");
}

void PopupPanelManager::Reset() {
    engine::Pending("match3: level flow");
}

void PopupPanelManager::ShowLevelRequirePreviewBox() {
    engine::Pending("match3: level flow");
}

void PopupPanelManager::HideLevelRequirePreviewBox(const Ref<PopupPanel>&) const {
    engine::Pending("match3: level flow");
}

void PopupPanelManager::ShowCongratulationTip() {
    engine::Pending("match3: level flow");
}

void PopupPanelManager::HideCongratulationTip(const Ref<PopupPanel>&) const {
    engine::Pending("match3: level flow");
}

// The manager is not added to UIManager's cache here.
void PopupPanelManager::OnCreated() {
    engine::Pending("match3: level flow");
}

void PopupPanelManager::CheckLoadBox() {
    engine::Pending("match3: level flow");
}

Task<> PopupPanelManager::Load(Shared<PopupPanelAnimInfo>) {
    engine::Pending("match3: level flow");
    return {};
}

void PopupPanelManager::LoadFinished(const Ref<SceneObject>&) {
    engine::Pending("match3: level flow");
}

void PopupPanelManager::UpdateView() {
    engine::Pending("match3: level flow");
}

} // namespace match3
