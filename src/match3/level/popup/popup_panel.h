#pragma once

#include "match3/level/popup/popup_panel_anim_info.h"
#include "match3/level/popup/ui_manager.h"

namespace match3 {

class CanvasGroupFade;
class CurveTemplate;
class UIBoxOverlayInfo;
class UIElementEffect;

// A small panel over the board, which comes and goes with the effect that its request names. A subclass that overrides
// `Describe`, `OnCreated`, `OnDestroyed` or one of the effect steps calls this class's version too.
class PopupPanel : public Component, public IEscape {
public:
    // EventManager events that carry the panel's name.
    static constexpr std::string_view UI_VIEW_SHOW_START = "UI_VIEW_SHOW_START";
    static constexpr std::string_view UI_VIEW_SHOW_FINISHED = "UI_VIEW_SHOW_FINISHED";
    static constexpr int animActionTag = 2000001;

    void Describe(Fields& fields) override;

    Ref<SceneObject> mainContent; // The part that moves; the panel itself unless set.
    UserInfoParams userInfoParams;
    Event<> OnShowDone;
    Event<> OnHideDone;

    void ShowPopupPanel(const Shared<PopupPanelAnimInfo>& info);
    void HidePopupPanel(const Shared<PopupPanelAnimInfo>& info);
    // Completes a running show or hide at once.
    void StopAnim();
    void SetAnimInfo(const Shared<PopupPanelAnimInfo>& info);
    // These take the present placement as the one to rest in.
    void UpdateOriginalPos() { originalPos = mainContent->LocalPosition(); }
    void UpdateOriginalScale() { originalScale = mainContent->LocalScale(); }

    bool IsShowing() const { return m_showing; }
    bool IsHiding() const { return m_hiding; }
    bool IsShowingOrHiding() const { return m_showing || m_hiding; }
    // A panel shows no player's details.
    void SetUserInfo(int /*value*/) {}
    bool CanEscape() override { return true; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

    virtual void BoxOverlayClick() {}
    virtual PopupEffectType GetEffectTypeByWayType(PopupPanelWayType wayType) const;
    virtual void OnShowEffectStart();
    virtual void PlayShowEffectSound() {}
    virtual void OnShowEffectDone();
    virtual void OnHideEffectStart();
    virtual void PlayHideEffectSound() {}
    virtual void OnHideEffectDone();
    virtual float GetExtraYoffset() const { return 0; }

    Ref<CanvasGroupFade> canvasGroupFade;
    Ref<UIBoxOverlayInfo> uiBoxOverlayInfo;
    Vector3 originalPos{0};
    Vector3 originalScale{1};
    Shared<PopupPanelAnimInfo> popupPanelAnimInfo;

private:
    using Step = void (PopupPanel::*)();

    void SlideIn(Vector2 startOffset, Vector2 direction);
    void SlideOut(Vector2 offset);
    void PlayJelly(std::string_view curve, float seconds, Step done);

    Ref<CurveTemplate> m_popupJellyCurve;
    std::vector<Ref<UIElementEffect>> m_uiEffects;
    bool m_showing = false;
    bool m_hiding = false;
};

} // namespace match3
