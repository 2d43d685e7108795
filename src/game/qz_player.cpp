/*
 * Counts rewarded videos in windows that open at the first video and last a configured cooldown;
 * both counters share the same helpers.
 */
#include "game/qz_player.h"

#include "engine/values/date_time.h"
#include "services/config/app_config.h"

using engine::DateTime;
using Harrowick::Garden::MergeGameAppConfig;

namespace {

// File times count from 1601-01-01, which is this many ticks after year 1.
constexpr std::int64_t FileTimeEpochTicks = 504'911'232'000'000'000;

std::int64_t FileTimeNow() {
    return DateTime::UtcNow().Ticks() - FileTimeEpochTicks;
}

// Leaves firstWatch stale, as a zero count makes the next Increment overwrite it.
void Reset(int& count, std::int64_t firstWatch, int minutes) {
    if (QzPlayer::IsTimerExpired(firstWatch, minutes))
        count = 0;
}

void Increment(int& count, std::int64_t& firstWatch, int minutes) {
    // Must precede the zero test: with a 30-minute cooldown, videos at 10:00 and 10:20 give 2, and
    // one at 10:30 clears that and opens a new window at 1.
    Reset(count, firstWatch, minutes);
    if (count == 0)
        firstWatch = FileTimeNow();
    ++count;
}

} // namespace

bool QzPlayer::IsTimerExpired(std::int64_t timestamp, int minutes) {
    // Keeps the sum below from passing MaxTicks; a timestamp out of range counts as expired.
    if (timestamp < 0 || timestamp > DateTime::MaxTicks - FileTimeEpochTicks)
        return true;
    const DateTime start(timestamp + FileTimeEpochTicks, engine::DateTimeKind::Utc);
    return DateTime::UtcNow().Ticks() >= start.Ticks() + minutes * engine::TimeSpan::TicksPerMinute;
}

void QzPlayer::IncrementRvChaliceCount() {
    Increment(rvChaliceWatchCount, rvChaliceWatchTime, MergeGameAppConfig::RV_CHALICE_COOLDOWN());
}

void QzPlayer::IncrementRvDragonSleepCount() {
    Increment(rvDragonSleepWatchCount, rvDragonSleepWatchTime, MergeGameAppConfig::RV_DRAGON_SLEEP_COOLDOWN());
}

void QzPlayer::ResetRvChaliceCount() {
    Reset(rvChaliceWatchCount, rvChaliceWatchTime, MergeGameAppConfig::RV_CHALICE_COOLDOWN());
}

void QzPlayer::ResetRvDragonSleepCount() {
    Reset(rvDragonSleepWatchCount, rvDragonSleepWatchTime, MergeGameAppConfig::RV_DRAGON_SLEEP_COOLDOWN());
}
