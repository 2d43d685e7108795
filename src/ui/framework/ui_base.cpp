#include "ui/framework/ui_base.h"

#include "engine/locale/locale.h"
#include "engine/tween/tweens.h"
#include "platform/common/singleton.h"
#include "ui/framework/ui_system.h"

using engine::CanvasGroup, engine::Tweens;

namespace Qelm::UI {
namespace {

constexpr float kFadeSeconds = 0.15f;

void SetGroupAlpha(const Ref<CanvasGroup>& group, bool show, bool withTween) {
    const float target = show ? 1 : 0;
    if (!group || group->alpha == target)
        return;
    Tweens::KillOn(group);
    if (withTween) {
        Tweens::Fade(group, target, kFadeSeconds).SetEase(engine::Ease::Linear);
    } else {
        group->alpha = target;
    }
}

} // namespace

void UIBase::AnswerBackKey() {
    ::UISystem::Instance().HideUI(Ref(this));
}

void UIBase::Describe(Fields& fields) {
    fields.Add("_mainGroup", _mainGroup);
    fields.Add("_maskGroup", _maskGroup);
    fields.Add("AutoChangeMaskAlphaWhenCovered", AutoChangeMaskAlphaWhenCovered);
}

void UIBase::OnLoaded() {
    if (!_mainGroup)
        _mainGroup = Part<CanvasGroup>("Main");
    if (!_maskGroup)
        _maskGroup = Part<CanvasGroup>("Mask");
    engine::Locale::Changed().Subscribe(this, &UIBase::HearLanguageChanged);
}

void UIBase::HearLanguageChanged() {
    if (Object()->IsActiveInHierarchy() && !IsHiding)
        StartRoutine(FollowLanguage());
}

Routine UIBase::FollowLanguage() {
    co_await WaitFrame();
    if (!IsHiding)
        OnLanguageChanged();
}

void UIBase::SetMaskGroupAlpha(bool show, bool withTween) {
    SetGroupAlpha(_maskGroup, show, withTween);
}

void UIBase::SetMainGroupAlpha(bool show) {
    if (_mainGroup)
        _mainGroup->alpha = show ? 1 : 0;
}

void UIBase::SetMainGroupAlpha(bool show, bool withTween) {
    SetGroupAlpha(_mainGroup, show, withTween);
}

Ref<UISystemMonoEvent> UISystemMonoEvent::Instance() {
    if (!_instance && !_isApplicationQuit)
        _instance = CreatePersistentObject("UISystemMonoEvent")->AddComponent<UISystemMonoEvent>();
    return _instance;
}

} // namespace Qelm::UI
