#pragma once

#include "match3/level/popup/popup_panel_anim_info.h"
#include "match3/level/popup/ui_manager.h"

#include <deque>

namespace match3 {

// Loads popups one at a time, in the order in which they were asked for, and shows them in the goal box's panel.
class PopupPanelManager : public Component, public UICacheInfo, public IEscape {
public:
    // Empty until the play scene has been loaded once.
    static Ref<PopupPanelManager> Current();

    static Shared<PopupPanelAnimInfo> CreateDefaultPopupPanelAnimInfo(std::type_index type);
    template <class T>
    static Shared<PopupPanelAnimInfo> CreateDefaultPopupPanelAnimInfo() {
        return CreateDefaultPopupPanelAnimInfo(typeid(T));
    }

    void ShowBox(const Shared<PopupPanelAnimInfo>& info);
    // Drops the requests that wait or load.
    void Reset();

    void ShowLevelRequirePreviewBox();
    void HideLevelRequirePreviewBox(const Ref<PopupPanel>& popup) const;
    void ShowCongratulationTip();
    void HideCongratulationTip(const Ref<PopupPanel>& popup) const;
    // There is no social network to sign in to from a level: these boxes never show.
    void ShowFB1stLoginAwardBox() {}
    void HideFB1stLoginAwardBox(const Ref<PopupPanel>& /*popup*/) {}
    void ShowFacebookConnectedBox() {}
    void HideFacebookConnectedBox(const Ref<PopupPanel>& /*popup*/) {}

    bool CanEscape() override { return Object()->IsActive(); }
    UIHolderType HolderType() const override { return UIHolderType::Box; }
    bool GlobalCache() const override { return true; }
    Ref<SceneObject> CacheSceneObject() const override { return Object(); }

private:
    void OnCreated() override;

    void CheckLoadBox();
    Task<> Load(Shared<PopupPanelAnimInfo> info);
    void LoadFinished(const Ref<SceneObject>& panelTemplate);
    void UpdateView();

    std::deque<Shared<PopupPanelAnimInfo>> m_popupPanelLoadInfoes;
    Shared<PopupPanelAnimInfo> m_currLoadInfo;
};

} // namespace match3
