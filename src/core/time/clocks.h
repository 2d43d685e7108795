#pragma once

#include "engine/values/date_time.h"

#include <cstdint>

// A window of time on the device's clock, in ticks of 100 ns.
class QzClock {
public:
    QzClock() = default;
    // From now.
    explicit QzClock(float inSeconds);
    QzClock(int64_t start, int64_t end) : timeStart(start), timeEnd(end) {}

    static int64_t now() { return engine::DateTime::UtcNow().Ticks(); }
    int64_t duration() const { return timeEnd - timeStart; }
    bool IsDue() const { return now() >= timeEnd; }
    // Seconds, rounded up.
    int GetElapsed() const;
    int GetRemaining() const;
    // 0 for a window without length.
    int GetCyclesElapsed() const;

    // Begins the window now.
    void Reset();
    // Moves the window on by whole lengths until it reaches now.
    void ResetCycleSensitive();
    QzClock Clone() const { return *this; }

    int64_t timeStart = 0;
    int64_t timeEnd = 0;
};

// Dates by the server's clock.
class QzDate {
public:
    static engine::DateTime Epoch() { return engine::DateTime::UnixEpoch(); }
    static engine::DateTime UtcNow();
    static engine::DateTime FromUnixTime(int64_t unixTimeInSeconds);
};

// Unix time and day boundaries by the device's clock.
class TimeUtil {
public:
    static engine::DateTime UTC_BASE() { return engine::DateTime::UnixEpoch(); }

    // Seconds, with their fraction.
    static double GetUTCTimestamp() { return GetUTCTimestamp(engine::DateTime::UtcNow()); }
    static double GetUTCTimestamp(engine::DateTime dt);
    // Rounded to whole seconds, or else to milliseconds.
    static int64_t GetUTCTimestamp(bool second);
    // The same, but never later than `checkTime`.
    static int64_t GetFixUTCTimestamp(int64_t checkTime, bool second);
    static engine::DateTime FromUTCTimestamp(double timestamp);

    static engine::DateTime GetDayStart(engine::DateTime dataTime) { return dataTime.Date(); }
    static engine::DateTime GetDayEnd(engine::DateTime dataTime);
    static bool IsDayEnd(engine::DateTime dataTime);

    // Whole hours only.
    static int GetLocalTimeZone() { return engine::DeviceClock::LocalOffset().Hours(); }
    static int GetLocalTimeZoneSeconds() { return GetLocalTimeZone() * 3600; }
};
