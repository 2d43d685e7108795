/*
 * Plays the effect with which a panel appears or leaves, and reports when it starts and ends. A
 * request is stored through SetAnimInfo, which first completes whatever was running; then the
 * start step sets a flag, the effect plays, and its callback reaches the matching done step, which
 * clears the flag. Slides, fades and curves all act on mainContent and start from its stored
 * resting place. When a hide is done, the panel is either kept for reuse, if UIManager caches its
 * type, or destroyed.
 */
#include "match3/level/popup/popup_panel.h"

#include "core/wq/camera_adapter.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "fx/actions/actions.h"
#include "match3/engine/game_manager.h"
#include "match3/level/popup/fades.h"
#include "match3/level/popup/ui_box_overlay.h"
#include "match3/level/popup/ui_element_effect.h"
#include "match3/view/asset_utility.h"
#include "match3/view/effects/curve_template.h"
#include "platform/common/event_manager.h"

namespace match3 {
namespace {

constexpr float kSlideInTime = 0.65f;
constexpr float kSlideOutTime = 0.3f;
constexpr float kJellyInTime = 0.85f;
constexpr float kJellyOutTime = 0.45f;

// Sets how far away a panel starts when it slides in; the way out is measured with ScreenSize.
Vector2 DesignSize() {
    const Ref<engine::Camera> camera = engine::Camera::Main();
    const Ref<CameraAdapter> adapter = camera ? camera->GetComponent<CameraAdapter>() : nullptr;
    return adapter ? Vector2(adapter->designWidth, adapter->designHeight) : Vector2(1920, 1080);
}

Vector2 ScreenSize() {
    return {engine::Screen::Width(), engine::Screen::Height()};
}

// Overshoots its goal, swings back past it, and settles.
FiniteAction ShowSideAnim(Vector3 goal, Vector2 direction, float seconds) {
    // The three moves take 0.5, 0.1 and 0.08 units, 0.68 together, so they fill `seconds` exactly:
    // 0.65 s is split into about 0.478, 0.096 and 0.076.
    const float unit = seconds / 0.68f;
    // Scales the swing to a 1080 by 1920 screen. There the panel goes 100 units too far and then
    // 80 back past its goal; on a screen 2160 wide a sideways swing is twice that.
    const Vector3 swing{ScreenSize() / Vector2(1080, 1920) * direction, 0};
    return KKSequence(KKEaseIn(KKMoveTo(0.5f * unit, goal + 100.0f * swing), 2),
                      KKMoveTo(0.1f * unit, goal - 80.0f * swing), KKMoveTo(0.08f * unit, goal));
}

void RunTagged(const Ref<SceneObject>& object, KKSequence sequence) {
    // StopAnim ends a slide by this tag.
    sequence.Tag = PopupPanel::animActionTag;
    CustomActionExtension::RunAction(object, std::move(sequence));
}

} // namespace

REGISTER_COMPONENT(PopupPanel);

void PopupPanel::Describe(Fields& fields) {
    fields.Add("mainContent", mainContent);
}

void PopupPanel::OnCreated() {
    uiBoxOverlayInfo = Object()->GetOrAddComponent<UIBoxOverlayInfo>();
    uiBoxOverlayInfo->boxOverlayClick = Bind(this, &PopupPanel::BoxOverlayClick);
    // Must be settled before the lines below, which read the placement of mainContent and put the
    // fade on it.
    if (!mainContent)
        mainContent = Object();
    UpdateOriginalPos();
    UpdateOriginalScale();
    canvasGroupFade = mainContent->GetOrAddComponent<CanvasGroupFade>();
}

void PopupPanel::OnDestroyed() {
    // SetAnimInfo completes a running show or hide, so its listeners still hear of the end.
    // StopAnim uses canvasGroupFade unchecked, hence the test.
    if (GameManager::GameIsActive && canvasGroupFade)
        SetAnimInfo(nullptr);
}

// DIY is not among the results here; a subclass that animates itself overrides this to return it.
PopupEffectType PopupPanel::GetEffectTypeByWayType(PopupPanelWayType wayType) const {
    switch (wayType) {
    case PopupPanelWayType::Normal: return PopupEffectType::JELLY;
    case PopupPanelWayType::Recover: return PopupEffectType::FADE;
    case PopupPanelWayType::SLIDE_UP: return PopupEffectType::SLIDE_UP;
    case PopupPanelWayType::SLIDE_DOWN: return PopupEffectType::SLIDE_DOWN;
    case PopupPanelWayType::SLIDE_LEFT: return PopupEffectType::SLIDE_LEFT;
    case PopupPanelWayType::SLIDE_RIGHT: return PopupEffectType::SLIDE_RIGHT;
    }
    return PopupEffectType::NONE;
}

void PopupPanel::SetAnimInfo(const Shared<PopupPanelAnimInfo>& info) {
    // Goes before the assignment because completing a hide reads the old request's type to choose
    // between keeping and destroying the panel.
    StopAnim();
    popupPanelAnimInfo = info;
}

void PopupPanel::ShowPopupPanel(const Shared<PopupPanelAnimInfo>& info) {
    SetAnimInfo(info);
    Object()->SetAsLastSibling();
    // The callback gets the panel before it is made active and before the start event, so it can
    // still fill in the contents.
    info->InvokeOnLoadDone(this);
    OnShowEffectStart();
    m_uiEffects = GetComponentsInChildren<UIElementEffect>();
    for (const Ref<UIElementEffect>& effect : m_uiEffects)
        effect->ShowAnim();

    const Vector2 size = DesignSize();
    switch (GetEffectTypeByWayType(info->wayType)) {
    // With a design size of 1920 by 1080, SLIDE_UP starts 1080 below the resting place and moves
    // up.
    case PopupEffectType::SLIDE_UP: return SlideIn({0, -size.y}, {0, 1});
    case PopupEffectType::SLIDE_DOWN: return SlideIn({0, size.y + GetExtraYoffset()}, {0, -1});
    case PopupEffectType::SLIDE_LEFT: return SlideIn({size.x, 0}, {-1, 0});
    case PopupEffectType::SLIDE_RIGHT: return SlideIn({-size.x, 0}, {1, 0});
    case PopupEffectType::FADE: return canvasGroupFade->FadeInAnim(Bind(this, &PopupPanel::OnShowEffectDone));
    case PopupEffectType::JELLY:
        return PlayJelly(AssetUtility::kJellyInCurve, kJellyInTime, &PopupPanel::OnShowEffectDone);
    // Nothing is scheduled here: IsShowing stays true until the subclass calls OnShowEffectDone or
    // StopAnim does.
    case PopupEffectType::DIY: return;
    case PopupEffectType::NONE: return OnShowEffectDone();
    }
}

void PopupPanel::HidePopupPanel(const Shared<PopupPanelAnimInfo>& info) {
    // Without this a second request would complete the running hide at once, through SetAnimInfo.
    // ShowPopupPanel has no such test, so a repeated show completes the first and starts over.
    if (m_hiding)
        return;
    SetAnimInfo(info);
    OnHideEffectStart();
    m_uiEffects = GetComponentsInChildren<UIElementEffect>();
    for (const Ref<UIElementEffect>& effect : m_uiEffects)
        effect->HideAnim();

    const Vector2 size = ScreenSize();
    switch (GetEffectTypeByWayType(info->wayType)) {
    case PopupEffectType::SLIDE_UP: return SlideOut({0, size.y});
    case PopupEffectType::SLIDE_DOWN: return SlideOut({0, -size.y - GetExtraYoffset()});
    case PopupEffectType::SLIDE_LEFT: return SlideOut({size.x, 0});
    case PopupEffectType::SLIDE_RIGHT: return SlideOut({-size.x, 0});
    case PopupEffectType::FADE: canvasGroupFade->FadeOutAnim(Bind(this, &PopupPanel::OnHideEffectDone)); return;
    case PopupEffectType::JELLY:
        return PlayJelly(AssetUtility::kJellyOutCurve, kJellyOutTime, &PopupPanel::OnHideEffectDone);
    case PopupEffectType::DIY: return;
    case PopupEffectType::NONE: return OnHideEffectDone();
    }
}

void PopupPanel::SlideIn(Vector2 startOffset, Vector2 direction) {
    mainContent->SetLocalPosition(originalPos + Vector3(startOffset, 0));
    RunTagged(mainContent, KKSequence(ShowSideAnim(originalPos, direction, kSlideInTime),
                                      WqCallFunc(this, &PopupPanel::OnShowEffectDone)));
}

void PopupPanel::SlideOut(Vector2 offset) {
    RunTagged(mainContent, KKSequence(KKEaseIn(KKMoveTo(kSlideOutTime, originalPos + Vector3(offset, 0)), 2),
                                      WqCallFunc(this, &PopupPanel::OnHideEffectDone)));
}

void PopupPanel::PlayJelly(std::string_view curve, float seconds, Step done) {
    // Duration, target and callback are all set before the curve is told to run.
    m_popupJellyCurve = AssetUtility::CreateCurveTemplate(curve);
    m_popupJellyCurve->info.duration = seconds;
    m_popupJellyCurve->target = mainContent;
    m_popupJellyCurve->endCallBack = Bind(this, done);
    m_popupJellyCurve->SetIsExecute(true);
}

void PopupPanel::StopAnim() {
    // The curve is stopped just when it still targets this panel's content; one that was given
    // another target is left alone.
    if (const Ref<CurveTemplate> curve = std::exchange(m_popupJellyCurve, nullptr);
        curve && curve->target == mainContent)
        curve->SetIsExecute(false);
    // Ending a fade runs its callback, which is the done step of the show or hide. That clears the
    // flag, so the checks at the end do not run the step twice.
    canvasGroupFade->StopActionAnim();
    canvasGroupFade->ResetAlpha();
    CustomActionExtension::StopAction(mainContent, animActionTag);
    // A slide or curve may have been cut off halfway, so the content goes back to rest before the
    // next effect measures from it.
    mainContent->SetLocalPosition(originalPos);
    mainContent->SetLocalScale(originalScale);
    for (const Ref<UIElementEffect>& effect : std::exchange(m_uiEffects, {})) {
        if (effect)
            effect->StopEffect();
    }
    // A slide, curve or DIY effect that was stopped has not reported its end, and a flag still set
    // shows which done step is owed.
    if (m_showing)
        OnShowEffectDone();
    if (m_hiding)
        OnHideEffectDone();
}

void PopupPanel::OnShowEffectStart() {
    m_showing = true;
    // A cached panel was made inactive by its last hide.
    Object()->SetActive(true);
    PlayShowEffectSound();
    EventManager::ExecuteEvent(UI_VIEW_SHOW_START, Object()->Name());
}

void PopupPanel::OnShowEffectDone() {
    // Cleared before the listeners run, so that one which hides or stops the panel does not bring
    // on this step again.
    m_showing = false;
    OnShowDone.Raise();
    EventManager::ExecuteEvent(UI_VIEW_SHOW_FINISHED, Object()->Name());
}

void PopupPanel::OnHideEffectStart() {
    m_hiding = true;
    PlayHideEffectSound();
}

void PopupPanel::OnHideEffectDone() {
    // Must be cleared before SetAnimInfo below, whose StopAnim would otherwise call this method
    // again without end.
    m_hiding = false;
    Object()->SetActive(false);
    OnHideDone.Raise();
    const Ref<UIManager> manager = UIManager::Instance();
    // The lookup goes by the type in the request, so a hide request has to name the panel's type
    // for a cached panel to be kept.
    if (manager && popupPanelAnimInfo && manager->GetCacheSceneObject(popupPanelAnimInfo->popupPanelType))
        SetAnimInfo(nullptr);
    else
        Destroy(Object());
}

} // namespace match3
