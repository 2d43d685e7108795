/*
 * Shrinks a button under a press and can run an endless breathing tween before that. The breath
 * starts on enabling and is held in `anim`; a press kills it, and a release returns to saveScale
 * without restarting it. Both motions aim at multiples of saveScale, so repeated presses do not
 * add up.
 */
#include "ui/widgets/ui_button_scale_ugui.h"

#include "engine/tween/tweens.h"

using engine::Tweens;

namespace {

constexpr float kPressedScale = 0.9f;
constexpr float kPressSeconds = 0.06f;
constexpr float kBreathScale = 1.06f;
constexpr float kBreathSeconds = 0.7f;

} // namespace

REGISTER_COMPONENT(UIButtonScale_UGUI);

void UIButtonScale_UGUI::Describe(Fields& fields) {
    fields.Add("tweenTarget", tweenTarget);
    fields.Add("_manualTag", _manualTag);
    fields.Add("saveScale", saveScale);
    fields.Add("needBreath", needBreath);
}

void UIButtonScale_UGUI::OnCreated() {
    if (!tweenTarget)
        tweenTarget = Object();
    if (!_manualTag)
        saveScale = tweenTarget->LocalScale();
}

void UIButtonScale_UGUI::TryShowBreathTween() {
    if (!needBreath || !tweenTarget)
        return;
    anim.Kill();
    // From a rest scale of 1 it grows to 1.06 in 0.7 seconds and shrinks back in the next 0.7.
    anim =
        Tweens::Sequence(Object())
            .Append(
                Tweens::Scale(tweenTarget, saveScale * kBreathScale, kBreathSeconds).SetEase(engine::Ease::InOutSine))
            .SetLoops(engine::Tween::kForever, engine::LoopMode::PingPong);
}

void UIButtonScale_UGUI::KillBreathTween() {
    // Does nothing once needBreath is false, so end a running breath before clearing that flag.
    if (needBreath)
        std::exchange(anim, {}).Kill();
}

void UIButtonScale_UGUI::OnPointerDown(engine::PointerEvent&) {
    KillBreathTween();
    ScaleTo(saveScale * kPressedScale);
}

void UIButtonScale_UGUI::OnPointerUp(engine::PointerEvent&) {
    ScaleTo(saveScale);
}

void UIButtonScale_UGUI::ScaleTo(Vector3 scale) {
    if (!tweenTarget)
        return;
    Tweens::KillOn(tweenTarget, true);
    // Real time lets the button respond while game time is paused.
    tweener = Tweens::Scale(tweenTarget, scale, kPressSeconds).UseRealTime();
}
