/*
 * Bends the time of a wrapped action along a curve, without that action knowing. Starting an ease
 * starts the inner action and asks the virtual `Curve` for a function once; from then on the run's
 * state sends each fraction of time through that function to the inner run. Subclasses supply the
 * curve and a `Reverse` to match, usually a new ease around the reversed inner action. A curve may
 * leave the range 0 to 1, and the inner run then receives such values unclamped.
 */
#pragma once

#include <functional>

#include "fx/actions/custom_action.h"
#include "fx/actions/kk_ease_math.h"

namespace WqKit::Actions {

using EaseFunction = std::function<float(float)>;

// Reshapes the time of the action that it wraps. This plain one leaves it as it is.
class CustomActionEase : public KKFiniteTimeAction {
public:
    // Needs a real action, since its duration is read at once and becomes that of the ease.
    explicit CustomActionEase(FiniteAction action);

    Shared<CustomActionState> StartAction(const Ref<SceneObject>& target) const override;
    // Builds a plain ease, so a subclass with a curve of its own must override this too, or its
    // reverse would run linearly.
    FiniteAction Reverse() const override { return CustomActionEase(InnerAction->Reverse()); }

    FiniteAction InnerAction;

protected:
    // Called once as a run starts. The function must hold copies of the settings it needs, because
    // the run can go on after the action has changed.
    virtual EaseFunction Curve() const { return std::identity(); }
};

// Drives another run through a curve.
class CustomActionEaseState : public KKFiniteTimeActionState {
public:
    CustomActionEaseState(const KKFiniteTimeAction& action, const Ref<SceneObject>& target,
                          Shared<CustomActionState> inner, EaseFunction curve)
        : KKFiniteTimeActionState(action, target), InnerActionState(std::move(inner)), m_curve(std::move(curve)) {}

    void Stop() override;
    // With `KKEaseMath::BackInOut`, a time of 0.25 reaches the inner run as about -0.1, so a value
    // going from 0 to 100 without clamping stands near -10 at that moment.
    void Update(float t) override { InnerActionState->Update(m_curve(t)); }

    Shared<CustomActionState> InnerActionState;

private:
    EaseFunction m_curve;
};

// An ease along `Forward`, whose reverse follows `Backward`.
template <float (*Forward)(float), float (*Backward)(float) = Forward>
class FixedEase : public CustomActionEase {
public:
    explicit FixedEase(FiniteAction action) : CustomActionEase(std::move(action)) {}

    // Swapping the curves retraces the same path. With quadratic eases, the forward run is at 0.75
    // squared, or 0.5625, when a quarter of its time is left; the reverse after a quarter of its
    // time is at 0.4375, which is 1 - 0.5625. Reversing twice restores the first order.
    FiniteAction Reverse() const override { return FixedEase<Backward, Forward>(InnerAction->Reverse()); }

private:
    EaseFunction Curve() const override { return Forward; }
};

using KKEaseQuadIn = FixedEase<KKEaseMath::QuadIn, KKEaseMath::QuadOut>;
using KKEaseQuadOut = FixedEase<KKEaseMath::QuadOut, KKEaseMath::QuadIn>;
using KKEaseQuadInOut = FixedEase<KKEaseMath::QuadInOut>;
using KKEaseCubicIn = FixedEase<KKEaseMath::CubicIn, KKEaseMath::CubicOut>;
using KKEaseCubicOut = FixedEase<KKEaseMath::CubicOut, KKEaseMath::CubicIn>;
using KKEaseCubicInOut = FixedEase<KKEaseMath::CubicInOut>;
using KKEaseQuartIn = FixedEase<KKEaseMath::QuartIn, KKEaseMath::QuartOut>;
using KKEaseQuartOut = FixedEase<KKEaseMath::QuartOut, KKEaseMath::QuartIn>;
using KKEaseQuartInOut = FixedEase<KKEaseMath::QuartInOut>;
using KKEaseQuintIn = FixedEase<KKEaseMath::QuintIn, KKEaseMath::QuintOut>;
using KKEaseQuintOut = FixedEase<KKEaseMath::QuintOut, KKEaseMath::QuintIn>;
using KKEaseQuintInOut = FixedEase<KKEaseMath::QuintInOut>;
using KKEaseSineIn = FixedEase<KKEaseMath::SineIn, KKEaseMath::SineOut>;
using KKEaseSineOut = FixedEase<KKEaseMath::SineOut, KKEaseMath::SineIn>;
using KKEaseSineInOut = FixedEase<KKEaseMath::SineInOut>;
using KKEaseExponentialIn = FixedEase<KKEaseMath::ExpoIn, KKEaseMath::ExpoOut>;
using KKEaseExponentialOut = FixedEase<KKEaseMath::ExpoOut, KKEaseMath::ExpoIn>;
using KKEaseExponentialInOut = FixedEase<KKEaseMath::ExpoInOut>;
using KKEaseCircIn = FixedEase<KKEaseMath::CircIn, KKEaseMath::CircOut>;
using KKEaseCircOut = FixedEase<KKEaseMath::CircOut, KKEaseMath::CircIn>;
using KKEaseCircInOut = FixedEase<KKEaseMath::CircInOut>;
using KKEaseBackIn = FixedEase<KKEaseMath::BackIn, KKEaseMath::BackOut>;
using KKEaseBackOut = FixedEase<KKEaseMath::BackOut, KKEaseMath::BackIn>;
using KKEaseBackInOut = FixedEase<KKEaseMath::BackInOut>;
using KKEaseBounceIn = FixedEase<KKEaseMath::BounceIn, KKEaseMath::BounceOut>;
using KKEaseBounceOut = FixedEase<KKEaseMath::BounceOut, KKEaseMath::BounceIn>;
using KKEaseBounceInOut = FixedEase<KKEaseMath::BounceInOut>;

// The base of the elastic eases. By itself it is linear and has no reverse.
class KKEaseElastic : public CustomActionEase {
public:
    // A period of 0.3 makes one full swing of the in and out curves last 0.3 of the duration.
    explicit KKEaseElastic(FiniteAction action, float period = 0.3f)
        : CustomActionEase(std::move(action)), Period(period) {}

    FiniteAction Reverse() const override { return nullptr; }

    // Copied into the curve as a run starts, so a change affects later runs only.
    float Period;
};

// Elastic counterpart of `FixedEase`: it supplies both the curve and the reverse that the base
// lacks.
template <float (*Forward)(float, float), float (*Backward)(float, float) = Forward>
class ElasticEase : public KKEaseElastic {
public:
    using KKEaseElastic::KKEaseElastic;

    // The period goes along unchanged, so the reverse swings as fast as the original.
    FiniteAction Reverse() const override { return ElasticEase<Backward, Forward>(InnerAction->Reverse(), Period); }

private:
    EaseFunction Curve() const override {
        return [period = Period](float t) { return Forward(t, period); };
    }
};

using KKEaseElasticIn = ElasticEase<KKEaseMath::ElasticIn, KKEaseMath::ElasticOut>;
using KKEaseElasticOut = ElasticEase<KKEaseMath::ElasticOut, KKEaseMath::ElasticIn>;
using KKEaseElasticInOut = ElasticEase<KKEaseMath::ElasticInOut>;

// The base of the power eases. By itself it eases out exponentially, whatever its rate.
class KKEaseRateAction : public CustomActionEase {
public:
    KKEaseRateAction(FiniteAction action, float rate) : CustomActionEase(std::move(action)), Rate(rate) {}

    FiniteAction Reverse() const override { return KKEaseRateAction(InnerAction->Reverse(), 1 / Rate); }

    // The exponent for the three subclasses. A rate of 1 leaves time linear in each of them.
    float Rate;

private:
    EaseFunction Curve() const override { return KKEaseMath::ExpoOut; }
};

// Raises time to the power of the rate: above 1 it starts slowly, below 1 it starts fast.
class KKEaseIn : public KKEaseRateAction {
public:
    using KKEaseRateAction::KKEaseRateAction;

    // Rate 2 reverses as rate 0.5, the square root, which is also the curve of `KKEaseOut` at rate
    // 2.
    FiniteAction Reverse() const override { return KKEaseIn(InnerAction->Reverse(), 1 / Rate); }

private:
    EaseFunction Curve() const override;
};

// Raises time to the power of one over the rate, so a rate above 1 starts fast and slows down.
class KKEaseOut : public KKEaseRateAction {
public:
    using KKEaseRateAction::KKEaseRateAction;

    // Rate 2 reverses as rate 0.5, which squares the time as `KKEaseIn` does at rate 2.
    FiniteAction Reverse() const override { return KKEaseOut(InnerAction->Reverse(), 1 / Rate); }

private:
    EaseFunction Curve() const override;
};

// Applies the power to each half of the time separately, with the halves meeting at 0.5.
class KKEaseInOut : public KKEaseRateAction {
public:
    using KKEaseRateAction::KKEaseRateAction;

    // The curve is symmetric about its middle, so the same rate serves backwards.
    FiniteAction Reverse() const override { return KKEaseInOut(InnerAction->Reverse(), Rate); }

private:
    EaseFunction Curve() const override;
};

class KKEaseCustom : public CustomActionEase {
public:
    // The curve must not be empty: the first update calls it, and an empty std::function throws
    // std::bad_function_call.
    KKEaseCustom(FiniteAction action, EaseFunction curve)
        : CustomActionEase(std::move(action)), EaseFunc(std::move(curve)) {}

    FiniteAction Reverse() const override;

    EaseFunction EaseFunc;

private:
    EaseFunction Curve() const override { return EaseFunc; }
};

} // namespace WqKit::Actions
