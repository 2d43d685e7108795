/*
 * Shows a slider's change by moving it from the value last remembered for it, and hides the fill
 * at the minimum. SetTargetValue stores a clamped target and PlayIfNeeded acts on it, again at
 * each enabling. That step reads the static cache under the slider's key, jumps or tweens, then
 * writes the target back. The fill follows the slider's Changed event.
 */
#include "fx/ui/slider_effects.h"

#include "core/globals/garden_utils.h"
#include "engine/canvas/ui.h"
#include "engine/tween/tweens.h"

using engine::Slider;

REGISTER_COMPONENT(UISliderAnimator);
REGISTER_COMPONENT(SliderAutoHideFill);

float UIStateCache::GetSliderValue(const std::string& key, float defaultValue) {
    const auto found = s_sliders.find(key);
    return found == s_sliders.end() ? defaultValue : found->second;
}

void UISliderAnimator::Describe(Fields& fields) {
    fields.Add("animDuration", animDuration);
    fields.Add("animCurve", animCurve);
    fields.Add("cacheKey", cacheKey);
}

void UISliderAnimator::SetTargetValue(float value) {
    m_targetValue = engine::Clamp01(value);
    PlayIfNeeded();
}

void UISliderAnimator::PlayIfNeeded() {
    if (!m_targetValue)
        return;
    if (cacheKey.empty())
        cacheKey = GardenUtils::GetHierarchyPath(Object());
    const float target = *m_targetValue;
    // With the target as default, an unknown key compares equal and the slider jumps without a
    // tween.
    const float last = UIStateCache::GetSliderValue(cacheKey, target);
    if (engine::Approximately(last, target))
        GetComponent<Slider>()->SetValue(target);
    else
        PlayAnim(last, target);
    // Stored at once, so a move from 0.2 to 0.7 plays once and the next call compares 0.7 with
    // 0.7.
    UIStateCache::SetSliderValue(cacheKey, target);
}

void UISliderAnimator::PlayAnim(float start, float end) {
    const auto slider = GetComponent<Slider>();
    // A tween still running would write the same slider as the new one.
    m_animTween.Kill();
    slider->SetValue(start);
    m_animTween = engine::Tweens::To(slider, &Slider::Value, &Slider::SetValue, end, animDuration).SetEase(animCurve);
}

void SliderAutoHideFill::OnCreated() {
    GetComponent<Slider>()->Changed.Subscribe(this, &SliderAutoHideFill::UpdateFill);
}

void SliderAutoHideFill::OnStarted() {
    // Changed reports later changes only, so the starting value is applied here.
    UpdateFill(GetComponent<Slider>()->Value());
}

void SliderAutoHideFill::UpdateFill(float value) {
    const auto slider = GetComponent<Slider>();
    if (slider->FillImage())
        slider->FillImage()->SetEnabled(value > slider->MinValue());
}
