/*
 * Defines the out-of-line methods of `VibrateSystem` so that each one only reports a pending
 * feature, and those with a result return an empty value. The inline pulses in the header, such as
 * `Touch` and `Success`, go through `Haptic` and so end here as well. `vibrate_system.cpp` defines
 * the same members, so only one of the two files can be linked into a program.
 */
#include "settings/device/vibrate_system.h"

#include "engine/core/pending.h"

void VibrateSystem::Haptic(HapticType) {
    engine::Pending("settings: sound and device");
}

void VibrateSystem::PlayTransient(float, float, HapticType) {
    engine::Pending("settings: sound and device");
}

void VibrateSystem::PlayMerge3() {
    engine::Pending("settings: sound and device");
}

void VibrateSystem::PlayMerge5() {
    engine::Pending("settings: sound and device");
}

void VibrateSystem::PlayLightCollect() {
    engine::Pending("settings: sound and device");
}

void VibrateSystem::Match() {
    engine::Pending("settings: sound and device");
}

void VibrateSystem::DropHit() {
    engine::Pending("settings: sound and device");
}

void VibrateSystem::MergeMedium() {
    engine::Pending("settings: sound and device");
}

void VibrateSystem::MergeBig() {
    engine::Pending("settings: sound and device");
}

void VibrateSystem::SpecialClear() {
    engine::Pending("settings: sound and device");
}

void VibrateSystem::MatchCombo(int) {
    engine::Pending("settings: sound and device");
}

bool VibrateSystem::CanVibrate(float) {
    engine::Pending("settings: sound and device");
    return {};
}

// Leaves the caller's time as it was and refuses, whatever the interval.
bool VibrateSystem::TryAcquireThrottle(float&, float) {
    engine::Pending("settings: sound and device");
    return {};
}

// False here means that haptics are not allowed, whatever `Game::ShakeOn` says.
bool VibrateSystem::Allow() {
    engine::Pending("settings: sound and device");
    return {};
}

bool VibrateSystem::ShouldUseNativeHaptic() {
    engine::Pending("settings: sound and device");
    return {};
}

void VibrateSystem::SetHapticsActive(bool) {
    engine::Pending("settings: sound and device");
}

HapticType VibrateSystem::RemapToLightHaptic(HapticType) {
    engine::Pending("settings: sound and device");
    // The result is the type whose value is 0, not the type passed in.
    return {};
}

void VibrateSystem::PlayAndroidScaledPulse(float) {
    engine::Pending("settings: sound and device");
}
