#include "ui/framework/ui_base.h"

#include "engine/canvas/event_system.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/screen_fit.h"
#include "engine/locale/locale.h"
#include "engine/tween/tweens.h"
#include "platform/common/singleton.h"
#include "ui/framework/ui_system.h"

using engine::CanvasGroup, engine::RectTransform, engine::Tweens;

namespace Qelm::UI {
namespace {

constexpr float kFadeSeconds = 0.15f;
// Beside content that had to be made smaller, so that it does not touch the screen's edges.
constexpr float kSideRoom = 48;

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

void UIBase::FitToScreen() {
    const Ref<SceneObject> parent = Object()->Parent();
    if (!_mainGroup || !parent)
        return;
    const Ref<RectTransform> root = RectTransform::Of(Object());
    const Ref<RectTransform> content = RectTransform::Of(_mainGroup->Object());
    // Only content of its own size in a panel over the whole screen: content that stretches fits by itself.
    if (root->AnchorMin() != Vector2(0) || root->AnchorMax() != Vector2(1) ||
        content->AnchorMin() != content->AnchorMax())
        return;
    // The panel itself is drawn smaller, since its content's scale is its opening's and closing's; one that the
    // layout gave a size of its own is left as it is.
    const Vector2 room = RectTransform::Of(parent)->Size();
    const float scale = engine::ShrinkToFit::ScaleToFit(content->SizeDelta(), room, kSideRoom);
    if (!m_fitted && (scale >= 1 || root->SizeDelta() != Vector2(0)))
        return;
    m_fitted = scale < 1;
    const Vector2 cover = room * (1 / scale - 1);
    if (Object()->LocalScale() != Vector3(scale, scale, 1))
        Object()->SetLocalScale(Vector3(scale, scale, 1));
    if (root->SizeDelta() != cover)
        root->SetSizeDelta(cover);
}

// At once, so that the frame of the change draws the new words: the term table and what the game keeps of words, such
// as the store's prices, hear of the change before any panel does, since they subscribe as the game starts.
void UIBase::HearLanguageChanged() {
    if (Object()->IsActiveInHierarchy() && !IsHiding)
        OnLanguageChanged();
}

void UIBase::SetCatchesTaps(bool catches) {
    if (!m_tapGroup) {
        m_tapGroup = GetComponent<CanvasGroup>();
        if (!m_tapGroup && catches)
            return;
        if (!m_tapGroup)
            m_tapGroup = Object()->AddComponent<CanvasGroup>();
        m_catchesWhenUp = m_tapGroup->blocksRaycasts;
    }
    m_tapGroup->blocksRaycasts = catches && m_catchesWhenUp;
}

bool UIBase::WouldCatchTapAt(Vector2 screenPoint) {
    if (!m_tapGroup || !m_catchesWhenUp)
        return false;
    const bool catching = std::exchange(m_tapGroup->blocksRaycasts, true);
    const Ref<SceneObject> hit = engine::EventSystem::Raycast(screenPoint);
    m_tapGroup->blocksRaycasts = catching;
    return hit && (hit == Object() || hit->IsChildOf(Object()));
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
