/*
 * Queues popup requests and loads their templates one after another. ShowBox adds a request,
 * CheckLoadBox starts the front one, and Load passes its template to LoadFinished, which shows the
 * panel, removes the request and calls CheckLoadBox again. The request being loaded stays at the
 * front of the queue until then, and m_currLoadInfo points to it. UpdateView keeps the manager's
 * object active as long as the queue holds something.
 */
#include "match3/level/popup/popup_panel_manager.h"

#include "engine/tween/tweens.h"
#include "match3/level/hud/match3_ui_box.h"
#include "match3/level/popup/popup_panel.h"
#include "match3/level/popup/ui_box_overlay.h"
#include "match3/view/effects/congratulation_tip.h"
#include "match3/view/goals/level_require_preview.h"
#include "platform/assets/asset_fetch_system.h"
#include "ui/framework/ui_system.h"

namespace match3 {

constexpr float kCongratulationDelay = 1.2f;

REGISTER_COMPONENT(PopupPanelManager);

Ref<PopupPanelManager> PopupPanelManager::Current() {
    const Ref<UIManager> manager = UIManager::GetInstance();
    return manager ? manager->GetCacheSceneObject<PopupPanelManager>() : nullptr;
}

void PopupPanelManager::OnCreated() {
    // With the queue empty, Reset also makes the object inactive.
    if (UIManager::GetInstance()->AddCacheSceneObject(this))
        Reset();
}

// Any other type gets a request with an empty url and the Default tracking id.
Shared<PopupPanelAnimInfo> PopupPanelManager::CreateDefaultPopupPanelAnimInfo(std::type_index type) {
    const auto info = MakeShared<PopupPanelAnimInfo>();
    info->popupPanelType = type;
    if (type == typeid(LevelRequirePreview)) {
        info->trackV1 = PopupPanelType::LevelRequirePreview;
        info->url = "Popup/LevelRequirePreview";
    } else if (type == typeid(CongratulationTip)) {
        info->trackV1 = PopupPanelType::CongratulationTip;
        info->url = "Popup/congratulation";
    }
    return info;
}

void PopupPanelManager::ShowBox(const Shared<PopupPanelAnimInfo>& info) {
    if (!info)
        return;
    // A cached panel needs no loading, so it is shown at once, ahead of the requests in the queue.
    if (const auto cached = UIManager::GetInstance()->GetCacheSceneObject(info->popupPanelType).As<PopupPanel>()) {
        cached->ShowPopupPanel(info);
        return;
    }
    m_popupPanelLoadInfoes.push_back(info);
    CheckLoadBox();
}

void PopupPanelManager::Reset() {
    // Also disowns a load under way: its result no longer matches and is ignored.
    m_currLoadInfo = nullptr;
    m_popupPanelLoadInfoes.clear();
    UpdateView();
}

void PopupPanelManager::CheckLoadBox() {
    if (m_currLoadInfo)
        return;
    // Comes before the test for an empty queue, so that the overlay goes away after the last
    // request.
    UpdateView();
    if (m_popupPanelLoadInfoes.empty())
        return;
    m_currLoadInfo = m_popupPanelLoadInfoes.front();
    Load(m_currLoadInfo);
}

Task<> PopupPanelManager::Load(Shared<PopupPanelAnimInfo> info) {
    const Ref<SceneObject> panelTemplate =
        co_await AssetFetchSystem::Instance().LoadAssetAsync<SceneObject>("Eliminate/" + info->url);
    // If Reset is called while A loads and B is then asked for, A's template arrives when B is
    // current and is ignored.
    if (info == m_currLoadInfo)
        LoadFinished(panelTemplate);
}

// A request that cannot be shown is dropped, so that it holds up no others.
void PopupPanelManager::LoadFinished(const Ref<SceneObject>& panelTemplate) {
    const auto host = UISystem::Instance().TryGetUI<Match3UI_Box>(Match3UI_Box::kName);
    if (host && panelTemplate && panelTemplate->GetComponent<PopupPanel>()) {
        const Ref<SceneObject> panel = Instantiate(panelTemplate);
        panel->SetParent(host->box, false);
        panel->SetLocalScale(Vector3(1));
        panel->GetComponent<PopupPanel>()->ShowPopupPanel(m_currLoadInfo);
    }
    // Showing the panel runs callbacks that may call Reset. The current request is then null and
    // the queue cleared, and popping would remove a request that is not this one, or fail on an
    // empty queue.
    if (std::exchange(m_currLoadInfo, nullptr))
        m_popupPanelLoadInfoes.pop_front();
    CheckLoadBox();
}

// While a panel loads, the overlay lies under the manager and takes the touches.
void PopupPanelManager::UpdateView() {
    const bool isLoading = !m_popupPanelLoadInfoes.empty();
    if (isLoading) {
        const float alpha = UIBoxOverlay::HasBox() ? UIBoxOverlayInfo::kDefaultAlpha : 0;
        Object()->SetAsLastSibling();
        Object()->GetOrAddComponent<UIBoxOverlayInfo>()->alphaValue = alpha;
    }
    Object()->SetActive(isLoading);
}

void PopupPanelManager::ShowLevelRequirePreviewBox() {
    ShowBox(CreateDefaultPopupPanelAnimInfo<LevelRequirePreview>());
}

void PopupPanelManager::HideLevelRequirePreviewBox(const Ref<PopupPanel>& popup) const {
    // Goes straight to the panel, past the queue. The new request carries the type by which the
    // panel finds out whether it is cached.
    popup->HidePopupPanel(CreateDefaultPopupPanelAnimInfo<LevelRequirePreview>());
}

void PopupPanelManager::ShowCongratulationTip() {
    // The request joins the queue when the delay ends, so popups asked for in the meantime come
    // first.
    engine::Tweens::DelayedCall(Ref(this), kCongratulationDelay,
                                [this] { ShowBox(CreateDefaultPopupPanelAnimInfo<CongratulationTip>()); });
}

void PopupPanelManager::HideCongratulationTip(const Ref<PopupPanel>& popup) const {
    popup->HidePopupPanel(CreateDefaultPopupPanelAnimInfo<CongratulationTip>());
}

} // namespace match3
