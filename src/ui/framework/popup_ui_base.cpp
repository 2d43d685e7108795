/*
 * Runs a popup through its life: it finds its parts, waits below its resting place, slides up when
 * shown and down when hidden. `OnShowUI` and `OnHideUI` call the subclass hooks in a fixed order
 * around the two tween routines, which subclasses may replace. Both routines move the main
 * container alone, and skip the slide when there is none, when their tween is switched off, or
 * when the speed does not slide.
 */
#include "ui/framework/popup_ui_base.h"

#include "engine/render/screen.h"
#include "engine/tween/tweens.h"
#include "ui/dialogs/modal_dialog_definition.h"
#include "ui/framework/pictures_ahead.h"

using engine::Ease, engine::RectTransform, engine::Tweens;

PopupUIBase::PopupUIBase() {
    // On a screen 1080 high the popup leaves to y = -1080 but enters from -540, half as far.
    _endContainerPos.y = -engine::Screen::Size().y;
    _startContainerPos.y = _endContainerPos.y / 2;
}

void PopupUIBase::Describe(Fields& fields) {
    UIBase::Describe(fields);
    fields.Add("_mainContainer", _mainContainer);
    fields.Add("_bgMaskContainer", _bgMaskContainer);
    fields.Add("_bgMaskBtn", _bgMaskBtn);
    fields.Add("_uiTweenSpeed", _uiTweenSpeed);
    fields.Add("_uiCycleType", _uiCycleType);
    fields.Add("isShowUseTween", isShowUseTween);
    fields.Add("isHideUseTween", isHideUseTween);
}

void PopupUIBase::InitByDefaultFormat() {
    if (!_mainContainer)
        _mainContainer = Part<RectTransform>("Container");
    // A mask container set by the template leaves `_bgMaskBtn` as the template set it too.
    if (_bgMaskContainer)
        return;
    _bgMaskContainer = Part<RectTransform>("BgMaskContainer");
    if (const Ref<SceneObject> mask = Object()->Find("BgMaskContainer/BgMask"))
        _bgMaskBtn = mask;
}

void PopupUIBase::InitPanel() {
    InitByDefaultFormat();
    SetInitUI();
}

void PopupUIBase::OnInitUI() {
    InitPanel();
    SetMaskGroupAlpha(false, false);
    SetMainGroupAlpha(false);
    PlaceContainer(_startContainerPos);
}

Routine PopupUIBase::OnShowUI() {
    auto* const dialog = dynamic_cast<IModalDialog*>(this);
    // The definition goes in before `OnRefresh`, so that the refresh and the picture reading in
    // the tween see the dialog's own content.
    if (const auto definition = DataAs<ModalDialogDefinition>(); definition && dialog)
        dialog->InitFromDefinition(definition);
    OnRefresh();
    OnShowBegin();
    co_await ShowPopupTween();
    OnShowEnd();
    isShowUI = true;
}

Routine PopupUIBase::OnHideUI() {
    // Cleared before the first hook and the slide, so `IsShowUI` is already false while the popup
    // is still leaving.
    isShowUI = false;
    OnHideBegin();
    co_await HidePopupTween();
    OnHideEnd();
    OnRemove();
}

Routine PopupUIBase::ShowPopupTween() {
    if (!IsInit()) {
        Log::Error("is not init");
        InitPanel();
    }
    if (_uiTweenSpeed == UITweenSpeed::Custom)
        Log::Error("If you want to use UITweenSpeed.custom, you must override ShowUITween");
    // `Slides` holds for Normal and Slow only, so Immediate and Custom put the popup straight at
    // its resting place.
    if (!isShowUseTween || !_mainContainer || !Slides()) {
        Reveal();
        co_return PlaceContainer(_defaultContainerPos);
    }
    PlaceContainer(_startContainerPos);
    // Unseen for a frame, and then for as long as a panel may be while the pictures that it has been filled with are
    // read; then those of its parts still unseen, as a panel's are.
    pictures_ahead::Read(*Object());
    co_await WaitFrame();
    co_await pictures_ahead::WaitUntilRead(Object());
    Reveal();
    pictures_ahead::ReadAll(*Object());
    SlideContainer(_defaultContainerPos, ShowTweenTime, true);
    // The tween runs by itself; this wait is what holds `OnShowEnd` back until the slide is over.
    co_await WaitSeconds(ShowTweenTime);
}

Routine PopupUIBase::HidePopupTween() {
    // Without a slide this ends at once, and `OnHideEnd` and `OnRemove` follow with no delay.
    if (!IsInit()) {
        Log::Error("panel is not init");
    } else if (isHideUseTween && _mainContainer && Slides()) {
        SlideContainer(_endContainerPos, HideTweenTime, false);
        co_await WaitSeconds(HideTweenTime);
    }
}

void PopupUIBase::Reveal() {
    Object()->SetActive(true);
    SetMainGroupAlpha(true);
}

void PopupUIBase::PlaceContainer(Vector3 position) const {
    if (!_mainContainer)
        return;
    const Ref<SceneObject> container = _mainContainer->Object();
    // A slide still running would go on moving the container away from the position set next.
    Tweens::KillOn(container);
    container->SetLocalPosition(position);
    container->SetLocalScale(_defaultContainerScale);
}

// Needs a main container: both callers check for one first.
void PopupUIBase::SlideContainer(Vector3 position, float seconds, bool rising) const {
    Tweens::KillOn(_mainContainer->Object());
    // OutBack runs slightly past the resting place and settles back; InBack draws up a little
    // before it drops.
    Tweens::LocalMove(_mainContainer->Object(), position, seconds).SetEase(rising ? Ease::OutBack : Ease::InBack);
}
