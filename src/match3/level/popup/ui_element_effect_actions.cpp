/*
 * Implements the animations that a UIElementEffect can hold. Sequence actions share one path:
 * Begin sets the first pose and builds the steps, StartAction puts a delay before them and the
 * finish call after them, and StopAction cancels the run. Curve actions hand the same job to a
 * CurveTemplate. Poses are relative to how the view stands when Begin runs, so it must be at rest
 * by then, which UIElementEffect sees to before it starts an action.
 */
#include "match3/level/popup/ui_element_effect_actions.h"

#include "fx/actions/actions.h"
#include "match3/view/asset_utility.h"

namespace match3 {
namespace {

using View = const Ref<SceneObject>&;

// Shared by the down and up actions, so that the release starts from the very scale at which the
// press ended.
constexpr float kPressedScale = 0.85f;
constexpr float kFadedScale = 0.9f;
constexpr float kFadeTime = 0.1f;
constexpr float kFrame = 1.0f / 30; // The swings and the stamp were timed in frames.

// To that many degrees from where the view stands now.
FiniteAction Swing(View view, float seconds, float degrees) {
    // The target is fixed when the step is built, not when it runs, so successive swings don't add
    // up. From a rest angle of 10, offsets of 22.2 and -6.5 give 32.2 and 3.5.
    return KKRotateTo(seconds, view->LocalEulerAngles() + Vector3(0, 0, degrees));
}

// Scales the view by a factor at once, and gives the scale that it had.
Vector3 Rescale(View view, float factor) {
    const Vector3 scale = view->LocalScale();
    view->SetLocalScale(scale * factor);
    return scale;
}

} // namespace

REGISTER_COMPONENT(UIElementEffectNoneAction);
REGISTER_COMPONENT(UIElementEffectCurveTemplateAction);
REGISTER_COMPONENT(UIElementEffectStableAction);
REGISTER_COMPONENT(UIElementEffectClickDownAction);
REGISTER_COMPONENT(UIElementEffectClickUpAction);
REGISTER_COMPONENT(UIElementEffectFadeInAction);
REGISTER_COMPONENT(UIElementEffectFadeOutAction);
REGISTER_COMPONENT(UIElementEffectPendantJellyPopAction);
REGISTER_COMPONENT(UIElementEffectPendantSwayShowAction);
REGISTER_COMPONENT(UIElementEffectPendantSwayHideAction);
REGISTER_COMPONENT(UIElementEffectTagAction);

float UIElementEffectBaseAction::StartAction(View, Callback finishCallback) {
    StopAction();
    m_finishCallback = std::move(finishCallback);
    return 0;
}

void UIElementEffectBaseAction::FinishAction() {
    // Stopped first, since the callback may start this very action again.
    StopAction();
    // Works on a copy, because a callback that starts this action again replaces m_finishCallback
    // while it is still running.
    if (const Callback callback = m_finishCallback)
        callback();
}

float UIElementEffectNoneAction::StartAction(View target, Callback finishCallback) {
    UIElementEffectBaseAction::StartAction(target, std::move(finishCallback));
    // The callback runs before StartAction returns, so the caller must have recorded the action as
    // current beforehand.
    FinishAction();
    return 0;
}

void UIElementEffectCurveTemplateAction::Describe(Fields& fields) {
    fields.Add("name", name);
    fields.Add("info", info);
}

float UIElementEffectCurveTemplateAction::StartAction(View target, Callback finishCallback) {
    UIElementEffectBaseAction::StartAction(target, std::move(finishCallback));
    m_curve = AssetUtility::CreateCurveTemplate(name);
    if (!m_curve)
        return 0;
    m_target = target;
    m_curve->info.SetInfo(info);
    m_curve->endCallBack = Bind(this, &UIElementEffectCurveTemplateAction::FinishAction);
    m_curve->interruptCallBack = Bind(this, &UIElementEffectCurveTemplateAction::StopAction);
    m_curve->target = target;
    m_curve->SetIsExecute(true);
    return m_curve->Length();
}

void UIElementEffectCurveTemplateAction::StopAction() {
    // The member is emptied before the curve is halted, so a nested StopAction, such as one
    // through interruptCallBack, finds nothing to do. A curve that has since been given another
    // target is left running.
    const Ref<CurveTemplate> curve = std::exchange(m_curve, nullptr);
    if (curve && curve->target == m_target)
        curve->SetIsExecute(false);
}

float UIElementEffectSequenceAction::StartAction(View target, Callback finishCallback) {
    UIElementEffectBaseAction::StartAction(target, std::move(finishCallback));
    m_target = target;
    // Begin runs now, ahead of the delay. A fade-in with a delay of 1 therefore stays transparent
    // and slightly shrunk for that second.
    Steps steps = Begin(target);
    steps.insert(steps.begin(), KDelayTime(delayTime));
    steps.emplace_back(WqCallFunc(this, &UIElementEffectSequenceAction::FinishAction));
    const FiniteAction sequence = KKSequence(steps);
    m_run = CustomActionExtension::RunAction(target, sequence);
    // The duration includes the delay: a click down with delayTime 0.5 gives 0.5 + 5/30, about
    // 0.67 seconds.
    return sequence->Duration();
}

void UIElementEffectSequenceAction::StopAction() {
    if (m_run)
        CustomActionExtension::StopAction(m_target, std::exchange(m_run, nullptr));
}

auto UIElementEffectClickDownAction::Begin(View view) const -> Steps {
    return {KKScaleTo(5 * kFrame, view->LocalScale() * kPressedScale)};
}

auto UIElementEffectClickUpAction::Begin(View view) const -> Steps {
    // The view was put back at rest before this, so it is shrunk again and then grows to the scale
    // it had: from 0.85 to 1 in a tenth of a second.
    return {KKScaleTo(3 * kFrame, Rescale(view, kPressedScale))};
}

auto UIElementEffectFadeInAction::Begin(View view) const -> Steps {
    CustomActionExtension::setOpacity(view, 0);
    return {KKSpawn(KKScaleTo(kFadeTime, Rescale(view, kFadedScale)), KKFadeIn(kFadeTime))};
}

void UIElementEffectFadeInAction::StopAction() {
    UIElementEffectSequenceAction::StopAction();
    // UIElementEffect restores scale, position and angles but not opacity, so an interrupted fade
    // has to be completed here.
    CustomActionExtension::setOpacity(m_target, 1);
}

auto UIElementEffectFadeOutAction::Begin(View view) const -> Steps {
    return {KKSpawn(KKScaleTo(kFadeTime, view->LocalScale() * kFadedScale), KKFadeOut(kFadeTime))};
}

auto UIElementEffectPendantJellyPopAction::Begin(View view) const -> Steps {
    const Vector3 scale = Rescale(view, 0);
    const auto wobble = [&](float seconds, float x, float y) {
        // Only x and y follow the rest scale; the last argument is a fixed 1. With a rest scale of
        // 2, the first step aims at 2.2 by 2.1.
        return KKScaleTo(seconds, scale.x * x, scale.y * y, 1);
    };
    return {wobble(0.2f, 1.1f, 1.05f), wobble(0.0833f, 0.95f, 0.85f), wobble(0.0833f, 1, 1.05f),
            wobble(0.125f, 0.95f, 0.95f), wobble(0.167f, 1, 1)};
}

auto UIElementEffectPendantSwayShowAction::Begin(View view) const -> Steps {
    // The first swing takes no time, so the view jumps to 22.2 degrees, but only after the delay,
    // as it is a step and not a pose set by Begin. The rest lasts 29 frames.
    return {Swing(view, 0, 22.2f), Swing(view, 6 * kFrame, -6.5f), Swing(view, 8 * kFrame, 5.55f),
            Swing(view, 7 * kFrame, -3.7f), Swing(view, 8 * kFrame, 0)};
}

auto UIElementEffectPendantSwayHideAction::Begin(View view) const -> Steps {
    return {Swing(view, act1Time, -7.5f), Swing(view, 6 * kFrame, 16.9f), Swing(view, 8 * kFrame, 0)};
}

auto UIElementEffectTagAction::Begin(View view) const -> Steps {
    const Vector3 scale = Rescale(view, 3);
    CustomActionExtension::setOpacity(view, 0);
    // For a rest scale of 0.5 the view starts at 1.5, drops to 0.4, rebounds to 0.525 and settles
    // at 0.5. The fade runs alongside and is over before the first drop ends.
    const KKSequence landing(KKScaleTo(4 * kFrame, scale * 0.8f), KKScaleTo(5 * kFrame, scale * 1.05f),
                             KKScaleTo(5 * kFrame, scale));
    return {KKSpawn(landing, KKFadeIn(kFadeTime))};
}

} // namespace match3
