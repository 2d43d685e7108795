/*
 * Starts the wrapped action together with a curve fixed for that run, and works out the curves of
 * the power eases.
 */
#include "fx/actions/ease_actions.h"

#include "fx/actions/composite_actions.h"

namespace WqKit::Actions {
namespace {

// An outer ease may dip below 0, where a fractional power is no number.
float Power(float base, float exponent) {
    const double power = std::pow(static_cast<double>(base), static_cast<double>(exponent));
    // A base of -0.1 to the power 1.5 is NaN and becomes 0, while to the power 2 it is a valid
    // 0.01.
    return std::isnan(power) ? 0 : static_cast<float>(power);
}

} // namespace

CustomActionEase::CustomActionEase(FiniteAction action) : InnerAction(std::move(action)) {
    // Read from the member, because the parameter has already been moved from.
    SetDuration(InnerAction->Duration());
}

Shared<CustomActionState> CustomActionEase::StartAction(const Ref<SceneObject>& target) const {
    return MakeShared<CustomActionEaseState>(*this, target, InnerAction->StartAction(target), Curve());
}

void CustomActionEaseState::Stop() {
    // The wrapped run may have something to put back, as a blink has with its target's visibility.
    InnerActionState->Stop();
    KKFiniteTimeActionState::Stop();
}

EaseFunction KKEaseIn::Curve() const {
    return [rate = Rate](float t) { return Power(t, rate); };
}

EaseFunction KKEaseOut::Curve() const {
    return [rate = Rate](float t) { return Power(t, 1 / rate); };
}

EaseFunction KKEaseInOut::Curve() const {
    // The second half mirrors the first: at rate 2, a time of 0.25 gives 0.125 and 0.75 gives
    // 0.875.
    return [rate = Rate](float t) { return t < 0.5f ? 0.5f * Power(2 * t, rate) : 1 - 0.5f * Power(2 - 2 * t, rate); };
}

FiniteAction KKEaseCustom::Reverse() const {
    // A free function comes with no paired backward curve, so the whole ease is handed over
    // instead of its reversed inner action.
    return KKReverseTime(*this);
}

} // namespace WqKit::Actions
