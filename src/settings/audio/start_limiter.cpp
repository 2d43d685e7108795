/*
 * Lets a clip start only when enough wall-clock time has passed since its last permitted start.
 * The gap is picked by clip name, then by situation.
 */
#include "settings/audio/start_limiter.h"

namespace {

// The least seconds between two starts, in each `Situation`.
using Intervals = std::array<double, 3>;

constexpr Intervals kOrdinary{0.03, 0.03, 0};
constexpr Intervals kHit{0.1, 0.02, 0.02};
const std::unordered_map<std::string_view, Intervals> kSpecialClips = {
    {"SFX_M3_ItemMatch", kHit},
    {"SFX_M3_ItemMatch2", kHit},
    {"SFX_M3_ItemMatch3", kHit},
    {"battle_bomb_small", kHit},
    {"battle_cross", kHit},
    {"match3_bomb", {0.2, 0.1, 0.1}},
    {"match3_bomb2", {0.1, 0.1, 0.1}},
    {"SFX_Camp_CoinHitWallet3", {0.1, 0.1, 0.1}},
};

} // namespace

bool StartLimiter::TryStart(const std::string& clipName, Situation situation) {
    const auto special = kSpecialClips.find(clipName);
    const Intervals& intervals = special == kSpecialClips.end() ? kOrdinary : special->second;
    const engine::DateTime now = engine::DateTime::UtcNow();

    engine::DateTime& lastStart = lastShowTimeDict[clipName];
    const double elapsed = (now - lastStart).TotalSeconds(); // negative once the clock has been set back
    // An ordinary clip 0.02 s after its last start is refused in `Match3`, where the gap is 0.03,
    // but passes in `Elsewhere`, where it is 0. A negative time passes too, or the clip would stay
    // silent until the clock caught up.
    if (elapsed >= 0 && elapsed < intervals.at(static_cast<size_t>(situation)))
        return false;
    lastStart = now;
    return true;
}
