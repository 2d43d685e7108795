/*
 * Measures time windows and converts dates, drawing on two clocks. QzClock and TimeUtil read the
 * device's time, while QzDate asks TimerSystem for the server's, so values from the two may
 * disagree and should not be mixed. A QzClock stores just its two ends in ticks, and its other
 * values are worked out from them at each call.
 */
#include "core/time/clocks.h"

#include "engine/values/numbers.h"
#include "platform/time/timer_system.h"

#include <algorithm>

using engine::DateTime, engine::TimeSpan;

QzClock::QzClock(float inSeconds) : timeStart(now()) {
    timeEnd = timeStart + engine::TruncateToLong(inSeconds * static_cast<float>(TimeSpan::TicksPerSecond));
}

int QzClock::GetElapsed() const {
    return engine::CeilToInt(TimeSpan(now() - timeStart).TotalSeconds());
}

int QzClock::GetRemaining() const {
    // With 0.2 seconds left this gives 1. After the end it turns negative: 2.5 seconds late gives
    // -2.
    return engine::CeilToInt(TimeSpan(timeEnd - now()).TotalSeconds());
}

int QzClock::GetCyclesElapsed() const {
    if (duration() == 0)
        return 0;
    // A window of 10 seconds gives 2 when 25 have passed since its start.
    return engine::FloorToInt(static_cast<float>(now() - timeStart) / static_cast<float>(duration()));
}

void QzClock::Reset() {
    // Read once, so that both ends are set from the same moment and the length is kept exactly.
    const int64_t start = now();
    *this = {start, start + duration()};
}

void QzClock::ResetCycleSensitive() {
    const int64_t overdue = now() - timeEnd;
    if (duration() <= 0 || overdue <= 0)
        return;
    // Rounds the delay up to whole lengths: with a length of 10 and a delay of 25 the shift is 30,
    // which puts the end 5 ahead. A delay of exactly 20 shifts by 20, so the end falls on the
    // moment that was read.
    const int64_t shift = (overdue + duration() - 1) / duration() * duration();
    *this = {timeStart + shift, timeEnd + shift};
}

DateTime QzDate::UtcNow() {
    return TimerSystem::ServerUtcNow().UtcDateTime();
}

DateTime QzDate::FromUnixTime(int64_t unixTimeInSeconds) {
    return engine::DateTimeOffset::FromUnixTimeSeconds(unixTimeInSeconds).UtcDateTime();
}

double TimeUtil::GetUTCTimestamp(DateTime dt) {
    return (dt.ToUniversalTime() - UTC_BASE()).TotalSeconds();
}

int64_t TimeUtil::GetUTCTimestamp(bool second) {
    const TimeSpan sinceEpoch = DateTime::UtcNow() - UTC_BASE();
    return engine::RoundToLong(second ? sinceEpoch.TotalSeconds() : sinceEpoch.TotalMilliseconds());
}

int64_t TimeUtil::GetFixUTCTimestamp(int64_t checkTime, bool second) {
    return std::min(GetUTCTimestamp(second), checkTime);
}

DateTime TimeUtil::FromUTCTimestamp(double timestamp) {
    return UTC_BASE().AddSeconds(timestamp);
}

DateTime TimeUtil::GetDayEnd(DateTime dataTime) {
    return dataTime.Date() + TimeSpan(23, 59, 59);
}

bool TimeUtil::IsDayEnd(DateTime dataTime) {
    // True from 23:59:59 until midnight, since the end is taken from the same date.
    return dataTime >= GetDayEnd(dataTime);
}
