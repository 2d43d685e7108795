/*
 * Keeps an instant as whole Unix seconds and does the calendar and appointment arithmetic on it.
 * Changes are made by assigning a newly constructed stamp, so the range check in the constructor
 * applies to them: a negative number wraps to a huge unsigned one and is stored as 0.
 */
#include "core/time/time_stamp.h"

#include "engine/values/numbers.h"

using engine::DateTime, engine::DateTimeOffset;

const DateTime TimeStamp::K_UNIX_EPOCH = DateTime::UnixEpoch();
// The 64-bit literal matters: a plain int would pick the constructor that counts from now.
constinit const TimeStamp TimeStamp::TimeZero(int64_t{0});

TimeStamp::TimeStamp(DateTime date) : TimeStamp(DateTimeOffset(date).ToUnixTimeSeconds()) {}

DateTime TimeStamp::ConvertUtcTime() const {
    // The constructor lets DATE_MAX_VALUE itself through, one second past the last that a DateTime
    // can hold.
    if (m_timestamp >= DATE_MAX_VALUE)
        return DateTime::MinValue();
    return DateTimeOffset::FromUnixTimeSeconds(static_cast<int64_t>(m_timestamp)).UtcDateTime();
}

void TimeStamp::ResetTo(int secondsFromNow) {
    *this = TimeStamp(DateTimeOffset::UtcNow().ToUnixTimeSeconds() + secondsFromNow);
}

void TimeStamp::AddSeconds(double seconds) {
    *this = TimeStamp(engine::TruncateToLong(static_cast<double>(m_timestamp) + seconds));
}

bool TimeStamp::IsToday() const {
    return ConvertUtcTime().Date() == DateTime::UtcNow().Date();
}

int TimeStamp::DaysToNow() const {
    return (DateTime::UtcNow() - ConvertUtcTime()).Days();
}

int TimeStamp::SecondsToNow() const {
    return engine::TruncateToInt((DateTime::UtcNow() - ConvertUtcTime()).TotalSeconds());
}

int TimeStamp::GetElapsedSecondsSince(TimeStamp initial) {
    return static_cast<int>(Current().m_timestamp - initial.m_timestamp);
}

bool TimeStamp::HappenedWithin_Hours(float numHours) const {
    const int elapsed = GetElapsedSecondsSince(*this);
    // A stamp in the future has a negative elapsed time and does not count.
    return elapsed >= 0 && elapsed <= double{numHours} * k_SECONDS_IN_HOUR;
}

int TimeStamp::Appointment_SecondsUntil() const {
    return static_cast<int>(m_timestamp - Current().m_timestamp);
}

int TimeStamp::Appointment_GetElapsedCycles(int cycleLengthSeconds, bool makeTimerCurrent) {
    const int elapsed = GetElapsedSecondsSince(*this);
    if (cycleLengthSeconds == 0 || elapsed < 0)
        return 0;
    if (makeTimerCurrent)
        Appointment_MakeCurrent(cycleLengthSeconds);
    // Uses the elapsed time taken before the stamp moved. With a cycle of 60 and 130 seconds
    // elapsed, 130 / 60 + 1 = 3: those due at 0, 60 and 120.
    return static_cast<int>(int64_t{elapsed} / cycleLengthSeconds + 1);
}

void TimeStamp::Appointment_MakeCurrent(int cycleLengthSeconds) {
    const int elapsed = GetElapsedSecondsSince(*this);
    // At 130 seconds into cycles of 60 the next is 50 seconds away; at exactly 120 it is a full
    // 60.
    if (cycleLengthSeconds != 0 && elapsed >= 0)
        ResetTo(cycleLengthSeconds - elapsed % cycleLengthSeconds);
}
