#pragma once

#include "engine/math/curve.h"
#include "engine/prelude.h"
#include "engine/tween/tween.h"

#include <map>
#include <optional>

// What panels last showed, kept for the whole run, since a panel is made anew for each showing.
class UIStateCache {
public:
    static float GetSliderValue(const std::string& key, float defaultValue);
    static void SetSliderValue(const std::string& key, float value) { s_sliders[key] = value; }
    static void Clear(const std::string& key) { s_sliders.erase(key); }

private:
    static inline std::map<std::string, float> s_sliders;
};

// Moves its slider from the value that the player last saw there to the new one.
class UISliderAnimator : public Component {
public:
    void Describe(Fields& fields) override;

    // In 0..1.
    void SetTargetValue(float value);
    void PlayIfNeeded();
    void PlayAnim(float start, float end);

private:
    void OnEnabled() override { PlayIfNeeded(); }

    float animDuration = 0.5f;
    engine::Curve animCurve{{{0, 0}, {0.15f, 0.05f}, {0.6f, 0.85f}, {1, 1}}};
    std::string cacheKey; // its object's path unless set
    std::optional<float> m_targetValue;
    engine::Tween m_animTween;
};

// Hides its slider's fill while the slider is empty, so that no sliver of it shows.
class SliderAutoHideFill : public Component {
public:
    void UpdateFill(float value);

private:
    void OnCreated() override;
    void OnStarted() override;
};
