#pragma once

#include "match3/level/popup/ui_manager.h"

namespace match3 {

class ImageFade;

// Marks a box that wants the overlay under it.
class UIBoxOverlayInfo : public Component {
public:
    static constexpr float kDefaultAlpha = 100 / 255.0f;

    void Describe(Fields& fields) override { fields.Add("alphaValue", alphaValue); }

    float alphaValue = kDefaultAlpha;
    std::function<void()> boxOverlayClick;

    void ActiveBoxOverlayClick() const;

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

// The one dark sheet of the Box holder. It lies under the topmost box that asks for it, and passes taps to that box.
class UIBoxOverlay : public Component, public UICacheInfo {
public:
    // EventManager events: after every refresh, and when it serves another box.
    static constexpr std::string_view UIBoxOverlayInfoUpdateEvent = "UIBoxOverlayInfoUpdate";
    static constexpr std::string_view UIBoxOverlayInfoChangedEvent = "UIBoxOverlayInfoChangedEvent";

    static Ref<UIBoxOverlay> Current();
    static bool HasBox();
    static void StaticUpdateView();

    Ref<ImageFade> imageFade;
    Ref<UIBoxOverlayInfo> lastUIBoxOverlayInfo;

    void UpdateView();
    void OverlayClickHandler() const;
    void FadeOutAnim() const { Object()->SetActive(false); }

    UIHolderType HolderType() const override { return UIHolderType::Box; }
    bool GlobalCache() const override { return true; }
    Ref<SceneObject> CacheSceneObject() const override { return Object(); }

private:
    void OnCreated() override;
    Ref<UIBoxOverlayInfo> FindTopmostBox() const;
};

// An unseen sheet over everything, which stops touches while something loads.
class UILoadingOverlay : public Component {
private:
    void OnCreated() override;
};

} // namespace match3
