#pragma once

#include "ui/framework/ui_base.h"

class ModalDialogDefinition;

// What becomes of a popup that another dialog or a close-all has closed: it is kept inactive, or destroyed.
enum class UICycleType { Eternal, Cycle, Destory };
enum class UITweenSpeed { Immediate, Normal, Slow, Custom };

// A popup that is filled from the dialog definition that opens it.
struct IModalDialog {
    virtual ~IModalDialog() = default;
    virtual void InitFromDefinition(const Shared<ModalDialogDefinition>& definition) = 0;
};

// The base of panels that slide in from below and never fade, with a hook for each moment of that.
class PopupUIBase : public UIBase {
public:
    PopupUIBase();
    void Describe(Fields& fields) override;

    void OnInitUI() override;
    Routine OnShowUI() override;
    Routine OnHideUI() override;

    void SetMaskGroupAlpha(bool, bool) override {}
    void SetMainGroupAlpha(bool) override {}
    using UIBase::SetMainGroupAlpha;
    void SetPanelAlphaToOne() { SetMainGroupAlpha(true); }

    virtual void InitPanel();
    virtual void OnRefresh() {}
    virtual void OnRemove() {}
    virtual void OnShowBegin() {}
    virtual void OnShowEnd() {}
    virtual void OnHideBegin() {}
    virtual void OnHideEnd() {}
    virtual Routine ShowPopupTween();
    virtual Routine HidePopupTween();

    UICycleType CycleType() const { return _uiCycleType; }
    // From the end of the show to the start of the hide.
    bool IsShowUI() const { return isShowUI; }

    static constexpr float ShowTweenTime = 0.3f;
    static constexpr float HideTweenTime = 0.35f;

    // While another dialog or a close-all is closing it.
    bool IsHidingUI = false;

protected:
    // Finds the parts that the template does not name: "Container" and "BgMaskContainer/BgMask".
    void InitByDefaultFormat();

    Ref<engine::RectTransform> _mainContainer;
    Ref<engine::RectTransform> _bgMaskContainer;
    Ref<SceneObject> _bgMaskBtn;
    bool isShowUseTween = true;
    bool isHideUseTween = true;

    Vector3 _defaultContainerPos{0};
    Vector3 _startContainerPos{0};
    Vector3 _endContainerPos{0};
    Vector3 _defaultContainerScale{1};

private:
    bool Slides() const { return _uiTweenSpeed == UITweenSpeed::Normal || _uiTweenSpeed == UITweenSpeed::Slow; }
    void PlaceContainer(Vector3 position) const;
    void SlideContainer(Vector3 position, float seconds, bool rising) const;
    void Reveal();

    UITweenSpeed _uiTweenSpeed = UITweenSpeed::Normal;
    UICycleType _uiCycleType = UICycleType::Eternal;
    bool isShowUI = false;
};
