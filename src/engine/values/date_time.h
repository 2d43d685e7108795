#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A signed length of time in ticks of 100 ns.
class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : m_ticks(ticks) {}
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : m_ticks(hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}
    constexpr TimeSpan(int days, int hours, int minutes, int seconds)
        : m_ticks(days * TicksPerDay + TimeSpan(hours, minutes, seconds).m_ticks) {}

    static constexpr TimeSpan Zero() { return {}; }
    static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }
    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
    // These round to the nearest millisecond and throw std::out_of_range for what no span can hold.
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1000); }
    static TimeSpan FromMinutes(double minutes) { return FromMilliseconds(minutes * 60'000); }
    static TimeSpan FromHours(double hours) { return FromMilliseconds(hours * 3'600'000); }
    static TimeSpan FromDays(double days) { return FromMilliseconds(days * 86'400'000); }

    // The fields of "d.hh:mm:ss.fff", each with the span's sign.
    constexpr int64_t Ticks() const { return m_ticks; }
    constexpr int Days() const { return static_cast<int>(m_ticks / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(m_ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(m_ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(m_ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(m_ticks / TicksPerMillisecond % 1000); }

    constexpr double TotalDays() const { return static_cast<double>(m_ticks) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(m_ticks) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(m_ticks) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(m_ticks) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(m_ticks) / TicksPerMillisecond; }

    // "[-][d.]hh:mm:ss[.fffffff]"
    std::string ToString() const;
    // A pattern of d, h, m, s and f runs; a backslash or quotes make text literal: "hh\\:mm\\:ss".
    std::string ToString(std::string_view pattern) const;
    // Reads "[-]d" or "[-][d.]hh:mm[:ss[.fffffff]]".
    static std::optional<TimeSpan> TryParse(std::string_view text);

    // Arithmetic throws std::out_of_range on overflow.
    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    TimeSpan operator-() const { return TimeSpan() - *this; }
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    int64_t m_ticks = 0;
};

enum class DateTimeKind { Unspecified, Utc, Local };
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A calendar date and time of day in ticks since 0001-01-01, up to the end of the year 9999. Making or reaching
// a date outside that range throws std::out_of_range. Comparison and subtraction ignore the kind.
class DateTime {
public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() = default;
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return {}; }
    static DateTime MaxValue() { return DateTime(MaxTicks); }
    static DateTime UnixEpoch() { return DateTime(UnixEpochTicks, DateTimeKind::Utc); }
    // These read the device's clock (see DeviceClock), not the server's.
    static DateTime UtcNow();
    static DateTime Now();
    static DateTime Today() { return Now().Date(); }
    static int DaysInMonth(int year, int month);

    constexpr int64_t Ticks() const { return m_ticks; }
    constexpr DateTimeKind Kind() const { return m_kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }
    int DayOfYear() const;
    engine::DayOfWeek DayOfWeek() const;
    DateTime Date() const { return DateTime(m_ticks - TimeOfDay().Ticks(), m_kind); }
    TimeSpan TimeOfDay() const { return TimeSpan(m_ticks % TimeSpan::TicksPerDay); }

    DateTime AddTicks(int64_t ticks) const { return *this + TimeSpan(ticks); }
    DateTime AddMilliseconds(double value) const { return *this + TimeSpan::FromMilliseconds(value); }
    DateTime AddSeconds(double value) const { return *this + TimeSpan::FromSeconds(value); }
    DateTime AddMinutes(double value) const { return *this + TimeSpan::FromMinutes(value); }
    DateTime AddHours(double value) const { return *this + TimeSpan::FromHours(value); }
    DateTime AddDays(double value) const { return *this + TimeSpan::FromDays(value); }
    // The day is lowered to the last of a shorter month.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;

    // The same reading marked as another kind.
    DateTime WithKind(DateTimeKind kind) const { return DateTime(m_ticks, kind); }
    // A date of unspecified kind counts as local here,
    DateTime ToUniversalTime() const;
    // and as UTC here.
    DateTime ToLocalTime() const;

    // "3/7/2025 4:05:09 PM"
    std::string ToString() const;
    // A pattern of y, M, d, H, h, m, s, f, F, t, z and K runs ("yyyyMMdd"), or one of "o", "s", "u", "d", "G".
    std::string ToString(std::string_view pattern) const;
    // "2025-03-07T16:05:09.5Z": the form of dates in JSON, with the fraction only when there is one.
    std::string ToIsoString() const;
    // Reads year-first ("2025-03-07T16:05:09Z", "2025/3/7 16:05") and month-first ("3/7/2025 4:05:09 PM") dates.
    // A text with an offset gives local time; one without gives the unspecified kind.
    static std::optional<DateTime> TryParse(std::string_view text);
    // Reads fixed-width runs of y, M, d, H, m and s; every other character must match.
    static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view pattern);
    // Throws std::invalid_argument.
    static DateTime Parse(std::string_view text);

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan(m_ticks - other.m_ticks); }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    constexpr bool operator==(const DateTime& other) const { return m_ticks == other.m_ticks; }
    constexpr auto operator<=>(const DateTime& other) const { return m_ticks <=> other.m_ticks; }

private:
    int64_t m_ticks = 0;
    DateTimeKind m_kind = DateTimeKind::Unspecified;
};

// An instant together with the offset from UTC at which it is shown. Comparison and subtraction use the instant.
class DateTimeOffset {
public:
    constexpr DateTimeOffset() = default;
    // A UTC date takes offset zero, any other the device's offset.
    DateTimeOffset(DateTime date);
    // `clock` is the reading at that offset.
    DateTimeOffset(DateTime clock, TimeSpan offset);
    DateTimeOffset(int64_t clockTicks, TimeSpan offset) : DateTimeOffset(DateTime(clockTicks), offset) {}
    DateTimeOffset(int year, int month, int day, int hour, int minute, int second, TimeSpan offset = {})
        : DateTimeOffset(DateTime(year, month, day, hour, minute, second), offset) {}

    static constexpr DateTimeOffset MinValue() { return {}; }
    static DateTimeOffset MaxValue() { return {DateTime::MaxValue(), TimeSpan()}; }
    static DateTimeOffset UtcNow() { return DateTime::UtcNow(); }
    static DateTimeOffset Now() { return UtcNow().ToLocalTime(); }
    static DateTimeOffset FromUnixTimeSeconds(int64_t seconds);
    static DateTimeOffset FromUnixTimeMilliseconds(int64_t milliseconds);

    int64_t ToUnixTimeSeconds() const;
    int64_t ToUnixTimeMilliseconds() const;
    constexpr int64_t UtcTicks() const { return m_utcTicks; }
    constexpr int64_t Ticks() const { return m_utcTicks + m_offset.Ticks(); }
    constexpr TimeSpan Offset() const { return m_offset; }
    // The reading at this offset, of unspecified kind.
    DateTime ClockDateTime() const { return DateTime(Ticks()); }
    DateTime UtcDateTime() const { return DateTime(m_utcTicks, DateTimeKind::Utc); }
    DateTime LocalDateTime() const { return UtcDateTime().ToLocalTime(); }

    DateTime Date() const { return ClockDateTime().Date(); }
    TimeSpan TimeOfDay() const { return ClockDateTime().TimeOfDay(); }
    int Year() const { return ClockDateTime().Year(); }
    int Month() const { return ClockDateTime().Month(); }
    int Day() const { return ClockDateTime().Day(); }
    int Hour() const { return ClockDateTime().Hour(); }
    int Minute() const { return ClockDateTime().Minute(); }
    int Second() const { return ClockDateTime().Second(); }
    int DayOfYear() const { return ClockDateTime().DayOfYear(); }
    engine::DayOfWeek DayOfWeek() const { return ClockDateTime().DayOfWeek(); }

    DateTimeOffset AddTicks(int64_t ticks) const { return *this + TimeSpan(ticks); }
    DateTimeOffset AddMilliseconds(double value) const { return *this + TimeSpan::FromMilliseconds(value); }
    DateTimeOffset AddSeconds(double value) const { return *this + TimeSpan::FromSeconds(value); }
    DateTimeOffset AddMinutes(double value) const { return *this + TimeSpan::FromMinutes(value); }
    DateTimeOffset AddHours(double value) const { return *this + TimeSpan::FromHours(value); }
    DateTimeOffset AddDays(double value) const { return *this + TimeSpan::FromDays(value); }
    DateTimeOffset AddMonths(int months) const { return {ClockDateTime().AddMonths(months), m_offset}; }
    DateTimeOffset AddYears(int years) const { return {ClockDateTime().AddYears(years), m_offset}; }

    DateTimeOffset ToOffset(TimeSpan offset) const;
    DateTimeOffset ToUniversalTime() const { return ToOffset({}); }
    DateTimeOffset ToLocalTime() const { return LocalDateTime(); }

    // "3/7/2025 4:05:09 PM +02:00"
    std::string ToString() const;
    std::string ToString(std::string_view pattern) const;
    // "2025-03-07T16:05:09+02:00"
    std::string ToIsoString() const;
    // The forms of DateTime::TryParse. A text without an offset is taken as `assumed`: local time or UTC.
    static std::optional<DateTimeOffset> TryParse(std::string_view text, DateTimeKind assumed = DateTimeKind::Local);
    static DateTimeOffset Parse(std::string_view text, DateTimeKind assumed = DateTimeKind::Local);

    DateTimeOffset operator+(TimeSpan span) const { return {ClockDateTime() + span, m_offset}; }
    DateTimeOffset operator-(TimeSpan span) const { return *this + -span; }
    DateTimeOffset& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTimeOffset& operator-=(TimeSpan span) { return *this = *this - span; }
    friend TimeSpan operator-(DateTimeOffset a, DateTimeOffset b) { return TimeSpan(a.m_utcTicks - b.m_utcTicks); }
    constexpr bool operator==(const DateTimeOffset& other) const { return m_utcTicks == other.m_utcTicks; }
    constexpr auto operator<=>(const DateTimeOffset& other) const { return m_utcTicks <=> other.m_utcTicks; }

private:
    int64_t m_utcTicks = 0;
    TimeSpan m_offset;
};

// The device's wall clock and time zone. They follow the system's until a test or a play script sets them.
class DeviceClock {
public:
    static DateTime UtcNow();
    static TimeSpan LocalOffset(DateTime utc = UtcNow());

    // Stops the clock at an instant; from then on only Advance moves it.
    static void Set(DateTimeOffset now);
    static bool IsSet();
    // Moves the clock, stopped or running.
    static void Advance(TimeSpan span);
    static void SetTimeZone(TimeSpan offset);
    // Back to the system's clock and zone.
    static void Reset();
};

} // namespace engine
