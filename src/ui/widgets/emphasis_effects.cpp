/*
 * Draws the eye to an object by pulsing its scale, flashing its alpha or rocking it. The first two
 * are worked out from the clock in each update until stopped, while the wobble is a tween sequence
 * that ends by itself.
 */
#include "ui/widgets/emphasis_effects.h"

#include "engine/canvas/graphic.h"
#include "engine/tween/tweens.h"

using engine::Ease, engine::Tweens;

REGISTER_COMPONENT(PulseEffect);
REGISTER_COMPONENT(FlashEffect);
REGISTER_COMPONENT(CardWobbleEffect);

void PulseEffect::Describe(Fields& fields) {
    fields.Add("pulseSpeed", pulseSpeed);
    fields.Add("scaleMultiplier", scaleMultiplier);
}

void PulseEffect::Update() {
    // The sine goes both ways, so a multiplier of 1.1 swings between 0.9 and 1.1 of the starting
    // scale.
    if (isPulsing)
        Object()->SetLocalScale(*m_startScale * (1 + (scaleMultiplier - 1) * std::sin(Time::Now() * pulseSpeed)));
}

void PulseEffect::StopPulse() {
    isPulsing = false;
    // Before the component has started there is no scale to go back to.
    if (m_startScale)
        Object()->SetLocalScale(*m_startScale);
}

void FlashEffect::Describe(Fields& fields) {
    fields.Add("flashSpeed", flashSpeed);
    fields.Add("minAlpha", minAlpha);
    fields.Add("maxAlpha", maxAlpha);
}

void FlashEffect::Update() {
    if (isFlashing)
        SetAlpha(engine::Lerp(minAlpha, maxAlpha, (std::sin(Time::Now() * flashSpeed) + 1) / 2));
}

void FlashEffect::StopFlash() {
    isFlashing = false;
    // Goes to full alpha, whatever the graphic had before.
    SetAlpha(1);
}

void FlashEffect::SetAlpha(float alpha) const {
    if (const auto graphic = GetComponent<engine::Graphic>())
        graphic->SetColor(graphic->GetColor().WithAlpha(alpha));
}

void CardWobbleEffect::Describe(Fields& fields) {
    fields.Add("wobbleAngle", wobbleAngle);
    fields.Add("wobbleDuration", wobbleDuration);
    fields.Add("wobbleCount", wobbleCount);
}

void CardWobbleEffect::Wobble() {
    const engine::Tween swings = Tweens::Sequence(Ref(this));
    // Each count is a turn to both sides. Two counts of 0.1-second turns, with the return to
    // upright, take 0.5 seconds.
    for (int i = 0; i < wobbleCount; ++i) {
        for (const float angle : {wobbleAngle, -wobbleAngle})
            swings.Append(Tweens::Turn(Object(), angle, wobbleDuration).SetEase(Ease::InOutSine));
    }
    swings.Append(Tweens::Turn(Object(), 0, wobbleDuration).SetEase(Ease::OutSine));
    swings.OnComplete([this] { isAnimating = false; });
}

void CardWobbleEffect::OnPointerClick(engine::PointerEvent&) {
    // Further taps are ignored until a finished wobble clears the flag.
    if (!std::exchange(isAnimating, true))
        Wobble();
}
