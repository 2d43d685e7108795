/*
 * Plays haptic pulses, alone or in timed patterns, and drops those that come too soon. Requests
 * pass an optional throttle, then the `Game::ShakeOn` check, and end in `Haptics::Play`. Merges
 * and collects each keep their own timestamp in real time, while `Match` and `DropHit` share one
 * in game time.
 */
#include "settings/device/vibrate_system.h"

#include "engine/prelude.h"
#include "game/game.h"
#include "platform/bridge/platform_sdk.h"

using engine::Haptics;
using enum HapticType;

namespace {

constexpr float kTransientIntensityScale = 0.42f;
constexpr float kAndroidLightImpactThreshold = 0.3f;
constexpr float kMergeThrottleSeconds = 0.35f;
constexpr float kCollectThrottleSeconds = 0.25f;
constexpr float kDropHitSeconds = 0.08f;
constexpr float kMerge3Intensity = 0.14f;
constexpr float kMerge5Intensity = 0.2f;
constexpr float kLongAgo = -100;

// Far enough back for the first request to pass even with the clock at 0: 0 - (-100) is 100
// seconds, well over 0.35.
float _lastMergeHapticUnscaledTime = kLongAgo;
float _lastCollectHapticUnscaledTime = kLongAgo;
float _lastTime = 0;

struct Pulse {
    HapticType type;
    float pauseAfter = 0; // seconds
};

// The pulses are taken by value because the coroutine goes on after its caller has returned.
Task<> PlayPattern(std::vector<Pulse> pulses) {
    if (!VibrateSystem::Allow())
        co_return;
    for (const Pulse& pulse : pulses) {
        // This checks the switch again for each pulse, so turning haptics off in mid-pattern
        // silences the rest.
        VibrateSystem::SafeHaptic(pulse.type);
        if (pulse.pauseAfter > 0)
            co_await WaitSeconds(pulse.pauseAfter);
    }
}

bool TryAcquire(float& lastTime, float now, float interval) {
    // A refusal leaves the time alone. Otherwise a steady stream of requests would keep pushing
    // the next pulse away.
    if (now - lastTime < interval)
        return false;
    lastTime = now;
    return true;
}

} // namespace

void VibrateSystem::Haptic(HapticType hapticType) {
    if (Allow())
        Haptics::Play(hapticType);
}

void VibrateSystem::PlayTransient(float intensity, float, HapticType) {
    if (Allow())
        PlayAndroidScaledPulse(intensity);
}

void VibrateSystem::PlayAndroidScaledPulse(float intensity) {
    // A three-merge gives 0.14 * 0.42 = 0.0588, below 0.3, so it plays `Selection`; a five-merge
    // gives 0.084 and plays the same. Full intensity gives 0.42 and plays `LightImpact`.
    Haptics::Play(intensity * kTransientIntensityScale < kAndroidLightImpactThreshold ? Selection : LightImpact);
}

void VibrateSystem::PlayMerge3() {
    if (TryAcquireThrottle(_lastMergeHapticUnscaledTime, kMergeThrottleSeconds))
        PlayTransient(kMerge3Intensity);
}

void VibrateSystem::PlayMerge5() {
    _lastMergeHapticUnscaledTime = Time::RealNow();
    PlayTransient(kMerge5Intensity);
}

void VibrateSystem::PlayLightCollect() {
    if (TryAcquireThrottle(_lastCollectHapticUnscaledTime, kCollectThrottleSeconds))
        PlayHaptic(Selection);
}

void VibrateSystem::Match() {
    if (CanVibrate())
        Haptic(LightImpact);
}

void VibrateSystem::DropHit() {
    // The timestamp is shared with `Match`: 0.06 s after a pulse another match may play, but a
    // drop may not.
    if (CanVibrate(kDropHitSeconds))
        Haptic(LightImpact);
}

void VibrateSystem::MergeMedium() {
    PlayPattern({{MediumImpact, 0.08f}, {LightImpact}});
}

void VibrateSystem::MergeBig() {
    PlayPattern({{HeavyImpact, 0.1f}, {MediumImpact, 0.05f}, {LightImpact}});
}

void VibrateSystem::SpecialClear() {
    PlayPattern({{HeavyImpact, 0.06f}, {MediumImpact}});
}

void VibrateSystem::MatchCombo(int combo) {
    // A combo of 3 gives three light pulses 0.04 s apart, then a medium one. Zero or less leaves
    // just the medium one, since a negative count would become a huge vector size.
    std::vector<Pulse> pulses(std::max(combo, 0), {LightImpact, 0.04f});
    pulses.push_back({MediumImpact});
    PlayPattern(std::move(pulses));
}

bool VibrateSystem::CanVibrate(float interval) {
    return TryAcquire(_lastTime, Time::Now(), interval);
}

bool VibrateSystem::TryAcquireThrottle(float& lastTime, float intervalSeconds) {
    return TryAcquire(lastTime, Time::RealNow(), intervalSeconds);
}

bool VibrateSystem::Allow() {
    return Game::ShakeOn;
}

bool VibrateSystem::ShouldUseNativeHaptic() {
    return Haptics::hasAmplitudeControl && Qelm::PlatformSdk::Instance().HasGreatHapticCapacity();
}

void VibrateSystem::SetHapticsActive(bool active) {
    // Without amplitude control haptics stay inactive whatever is asked for.
    Haptics::isActive = active && Haptics::hasAmplitudeControl;
}

HapticType VibrateSystem::RemapToLightHaptic(HapticType type) {
    switch (type) {
    case HapticType::Success:
    case Warning:
    case LightImpact:
    case SoftImpact: return Selection;
    case Failure:
    case MediumImpact:
    case HeavyImpact:
    case RigidImpact: return LightImpact;
    default: return type;
    }
}
