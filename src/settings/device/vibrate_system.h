#pragma once

#include "engine/system/haptics.h"

using engine::HapticType;

// The game's haptics: single pulses, throttled ones and short patterns. Nothing plays while `Game::ShakeOn` is off.
class VibrateSystem {
public:
    static constexpr float MIN_INTERVAL = 0.05f;

    // Single pulses
    static void Haptic(HapticType hapticType);
    static void SafeHaptic(HapticType type) { Haptic(type); }
    static void PlayHaptic(HapticType hapticType) { Haptic(hapticType); }
    static void PlaySoft() { Haptic(HapticType::Selection); }
    static void Touch() { Haptic(HapticType::Selection); }
    static void PlayImpact() { Haptic(HapticType::LightImpact); }
    static void MergeSmall() { Haptic(HapticType::LightImpact); }
    static void PlayImpactStrong() { Haptic(HapticType::MediumImpact); }
    static void Success() { Haptic(HapticType::Success); }
    static void Fail() { Haptic(HapticType::Failure); }
    // Only the intensity counts on this platform.
    static void PlayTransient(float intensity, float sharpness = 0, HapticType fallback = HapticType::Selection);

    // Throttled pulses. A five-merge always plays, and holds off the next three-merge.
    static void PlayMerge3();
    static void PlayMerge5();
    static void PlayLightCollect();
    static void Match();
    static void DropHit();

    // Patterns, whose pauses are in game time
    static void MergeMedium();
    static void MergeBig();
    static void SpecialClear();
    static void MatchCombo(int combo);

    // True, and noted, when `interval` seconds of game time have passed since it last was.
    static bool CanVibrate(float interval = MIN_INTERVAL);
    // The same in real time, on the caller's own variable.
    static bool TryAcquireThrottle(float& lastTime, float intervalSeconds);

    static bool Allow();
    static bool HasAmplitudeControl() { return ShouldUseNativeHaptic(); }
    static bool ShouldUseNativeHaptic();
    static void SetHapticsActive(bool active);
    static HapticType RemapToLightHaptic(HapticType type);

private:
    static void PlayAndroidScaledPulse(float intensity);
};
