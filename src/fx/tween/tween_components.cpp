/*
 * Starts a tween when an object is enabled and kills it when the object is disabled. The item
 * components record the resting scale or alpha once, on creation, then measure each swing from it
 * and write it back on disabling. Their OnEnabled calls OnDisabled first, so a fresh swing starts
 * from rest and not from a half-finished pose. Two pieces stand apart: a click handler that pops a
 * card, and a routine that waits for a tween.
 */
#include "fx/tween/tween_components.h"

#include "engine/canvas/canvas_group.h"
#include "engine/tween/tweens.h"
#include "ui/framework/ui_global.h"

using engine::Ease;
using engine::Tween;
using engine::Tweens;

namespace {

// The duration given to the tween is that of one leg, so a full swing there and back takes twice
// as long.
Tween SwingForever(const Tween& tween, Ease ease = Ease::InOutQuad) {
    return tween.SetEase(ease).SetLoops(Tween::kForever, engine::LoopMode::PingPong);
}

} // namespace

REGISTER_COMPONENT(CardScaleTween);
REGISTER_COMPONENT(CloudPink);
REGISTER_COMPONENT(ItemBreathTween);
REGISTER_COMPONENT(ItemFadeTween);
REGISTER_COMPONENT(ItemScaleTween);

void CardScaleTween::OnPointerClick(engine::PointerEvent&) {
    UIGlobal::DoCardTweenScale(_target ? _target : Object());
}

void CloudPink::OnEnabled() {
    // The target is an absolute scale of 1.002, not a multiple of the current one. At 4 seconds a
    // leg, a full swell lasts 8 seconds.
    SwingForever(Tweens::Scale(Object(), 1.002f, 4), Ease::InOutSine);
}

void CloudPink::OnDisabled() {
    Tweens::KillOn(Object());
}

void ItemBreathTween::Describe(Fields& fields) {
    fields.Add("scale", scale);
    fields.Add("duration", duration);
}

void ItemBreathTween::OnEnabled() {
    OnDisabled();
    // Tagging the tween with this component lets OnDisabled kill it by that tag, apart from tweens
    // that belong to the object itself. With the defaults, a resting scale of 1 swells to 1.2 in
    // half a second and sinks back in another half.
    SwingForever(Tweens::Scale(Object(), originLocalScale * scale, duration)).SetTarget(Ref(this));
}

void ItemBreathTween::OnDisabled() {
    Tweens::KillOn(Ref(this));
    Object()->SetLocalScale(originLocalScale);
}

void ItemFadeTween::Describe(Fields& fields) {
    fields.Add("fadeGroup", fadeGroup);
    fields.Add("duration", duration);
}

void ItemFadeTween::OnCreated() {
    if (!fadeGroup)
        fadeGroup = GetComponent<engine::CanvasGroup>();
    // The resting alpha must be read before the first fade changes it, as OnDisabled restores this
    // value.
    if (fadeGroup)
        originAlpha = fadeGroup->alpha;
}

void ItemFadeTween::OnEnabled() {
    OnDisabled();
    SwingForever(Tweens::Fade(fadeGroup, 0, duration));
}

void ItemFadeTween::OnDisabled() {
    if (!fadeGroup)
        return;
    Tweens::KillOn(fadeGroup);
    fadeGroup->alpha = originAlpha;
}

void ItemScaleTween::Describe(Fields& fields) {
    fields.Add("durationScale", durationScale);
    fields.Add("maxDelay", maxDelay);
}

void ItemScaleTween::OnEnabled() {
    OnDisabled();
    // The opening squash runs once, to 1.05 wide and 0.95 high. Its completion hands over to
    // StretchForever, which swings between that squash and the opposite stretch.
    runningTween = Tweens::Scale(Object(), originLocalScale * Vector3(1.05f, 0.95f, 1), durationScale * 2)
                       .SetDelay(engine::Random::Range(0.0f, maxDelay))
                       .SetEase(Ease::InOutQuad)
                       .OnComplete(Bind(this, &ItemScaleTween::StretchForever));
}

void ItemScaleTween::StretchForever() {
    // Reusing `runningTween` means that the Kill in OnDisabled reaches whichever of the two phases
    // is running.
    runningTween =
        SwingForever(Tweens::Scale(Object(), originLocalScale * Vector3(0.95f, 1.05f, 1), durationScale * 3));
}

void ItemScaleTween::OnDisabled() {
    runningTween.Kill();
    Object()->SetLocalScale(originLocalScale);
}

Routine TweenWaitExtensions::Wait(Tween tween) {
    // The flag is shared by the callback and the routine, so it stays valid whichever of them goes
    // first. The loop looks at it once a frame.
    const auto completed = std::make_shared<bool>(false);
    tween.OnComplete([completed] { *completed = true; });
    while (!*completed)
        co_await WaitFrame();
}
