/*
 * Turns 100 ns tick counts into calendar dates and back, with checks that throw std::out_of_range,
 * and supplies the current time and zone offset. Calendar fields come from the day part of the
 * ticks through the date library, whose day zero is 1970-01-01, so day numbers are moved by the
 * epoch constants. Conversions between local time and UTC ask DeviceClock for the offset, and its
 * answers depend on one file-wide state that can stop, shift or re-zone the clock.
 */
#include "engine/values/date_time.h"

#include <date/date.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>

namespace engine {
namespace {

constexpr int64_t UnixEpochDay = DateTime::UnixEpochTicks / TimeSpan::TicksPerDay;
constexpr int64_t UnixEpochSecond = DateTime::UnixEpochTicks / TimeSpan::TicksPerSecond;
constexpr int64_t UnixEpochMillisecond = DateTime::UnixEpochTicks / TimeSpan::TicksPerMillisecond;

void RequireInRange(bool inRange) {
    if (!inRange)
        throw std::out_of_range("Date or time out of range");
}

date::year_month_day CivilDate(int64_t ticks) {
    return date::sys_days(date::days(ticks / TimeSpan::TicksPerDay - UnixEpochDay));
}

// Dividing the bounds first keeps the multiplication below from overflowing. The upper bound
// ignores the epoch, so it is loose; the DateTime constructor rejects what still lies past the
// year 9999.
DateTimeOffset FromUnixTime(int64_t count, int64_t ticksEach) {
    RequireInRange(count >= -DateTime::UnixEpochTicks / ticksEach && count <= DateTime::MaxTicks / ticksEach);
    return DateTime(DateTime::UnixEpochTicks + count * ticksEach, DateTimeKind::Utc);
}

// Zone conversions stop at the ends of the calendar, so that the smallest date stays usable as "never".
DateTime Shifted(int64_t ticks, TimeSpan shift, DateTimeKind kind) {
    return DateTime(std::clamp(ticks + shift.Ticks(), int64_t{0}, DateTime::MaxTicks), kind);
}

// LocalOffset wants a UTC instant, but only a local reading is known. The first call takes the
// reading as if it were UTC, the second corrects it. If a zone goes from -5 to -4 at 07:00 UTC,
// the reading 04:00 first gives -5, which leads to 09:00 UTC and the right answer, -4.
TimeSpan OffsetOfLocalReading(DateTime local) {
    const TimeSpan guess = DeviceClock::LocalOffset(local);
    return DeviceClock::LocalOffset(Shifted(local.Ticks(), -guess, DateTimeKind::Utc));
}

// While `stoppedAt` is set, `shift` has no effect; `zone` applies either way.
struct ClockState {
    std::optional<DateTime> stoppedAt;
    TimeSpan shift;
    std::optional<TimeSpan> zone;
};
constinit ClockState g_clock;

} // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    // NaN fails this comparison too, so it throws rather than reaching llround.
    RequireInRange(std::abs(milliseconds) < static_cast<double>(INT64_MAX / TicksPerMillisecond));
    return TimeSpan(std::llround(milliseconds) * TicksPerMillisecond);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    // The builtin writes the sum into `other`, which is this function's own copy, and returns true
    // on overflow.
    RequireInRange(!__builtin_add_overflow(m_ticks, other.m_ticks, &other.m_ticks));
    return other;
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    RequireInRange(!__builtin_sub_overflow(m_ticks, other.m_ticks, &other.m_ticks));
    return other;
}

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : m_ticks(ticks), m_kind(kind) {
    RequireInRange(ticks >= 0 && ticks <= MaxTicks);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : m_kind(kind) {
    // DaysInMonth also checks the year and month, so this must precede the date arithmetic below.
    RequireInRange(day >= 1 && day <= DaysInMonth(year, month));
    RequireInRange(hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60);
    const int64_t days = date::sys_days(date::year(year) / month / day).time_since_epoch().count() + UnixEpochDay;
    m_ticks = days * TimeSpan::TicksPerDay + TimeSpan(hour, minute, second).Ticks();
}

DateTime DateTime::UtcNow() {
    return DeviceClock::UtcNow();
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

int DateTime::DaysInMonth(int year, int month) {
    RequireInRange(year >= 1 && year <= 9999 && month >= 1 && month <= 12);
    return static_cast<int>(static_cast<unsigned>((date::year(year) / month / date::last).day()));
}

int DateTime::Year() const {
    return static_cast<int>(CivilDate(m_ticks).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CivilDate(m_ticks).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CivilDate(m_ticks).day()));
}

int DateTime::DayOfYear() const {
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

DayOfWeek DateTime::DayOfWeek() const {
    // The calendar begins on a Monday.
    return static_cast<engine::DayOfWeek>((m_ticks / TimeSpan::TicksPerDay + 1) % 7);
}

// Counts months from zero so that division yields the year. January 31, 2025 plus one is 24301:
// year 2025, remainder 1, hence February, and day 31 drops to 28. A result outside years 1 to 9999
// throws in DaysInMonth.
DateTime DateTime::AddMonths(int months) const {
    const int64_t monthCount = int64_t{Year()} * 12 + Month() - 1 + months;
    const int year = static_cast<int>(monthCount / 12);
    const int month = static_cast<int>(monthCount % 12) + 1;
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))).WithKind(m_kind) + TimeOfDay();
}

DateTime DateTime::AddYears(int years) const {
    // Wide enough for a move between any two valid years, and keeps `years * 12` from overflowing.
    RequireInRange(years > -10'000 && years < 10'000);
    return AddMonths(years * 12);
}

DateTime DateTime::ToUniversalTime() const {
    return m_kind == DateTimeKind::Utc ? *this : Shifted(m_ticks, -OffsetOfLocalReading(*this), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (m_kind == DateTimeKind::Local)
        return *this;
    return Shifted(m_ticks, DeviceClock::LocalOffset(*this), DateTimeKind::Local);
}

DateTime DateTime::operator+(TimeSpan span) const {
    return DateTime((TimeSpan(m_ticks) + span).Ticks(), m_kind);
}

DateTimeOffset::DateTimeOffset(DateTime date) : m_utcTicks(date.ToUniversalTime().Ticks()) {
    // Taken from the actual difference, not from the clock, so the reading survives even where the
    // conversion was clamped at an end of the calendar.
    m_offset = TimeSpan(date.Ticks() - m_utcTicks);
}

DateTimeOffset::DateTimeOffset(DateTime clock, TimeSpan offset)
    : m_utcTicks((clock - offset).Ticks()), m_offset(offset) {
    RequireInRange(std::abs(offset.TotalHours()) <= 14);
}

DateTimeOffset DateTimeOffset::FromUnixTimeSeconds(int64_t seconds) {
    return FromUnixTime(seconds, TimeSpan::TicksPerSecond);
}

DateTimeOffset DateTimeOffset::FromUnixTimeMilliseconds(int64_t milliseconds) {
    return FromUnixTime(milliseconds, TimeSpan::TicksPerMillisecond);
}

int64_t DateTimeOffset::ToUnixTimeSeconds() const {
    // Dividing before subtracting rounds down, as ticks are not negative: half a second before
    // 1970 gives -1, not 0.
    return m_utcTicks / TimeSpan::TicksPerSecond - UnixEpochSecond;
}

int64_t DateTimeOffset::ToUnixTimeMilliseconds() const {
    return m_utcTicks / TimeSpan::TicksPerMillisecond - UnixEpochMillisecond;
}

DateTimeOffset DateTimeOffset::ToOffset(TimeSpan offset) const {
    return {UtcDateTime() + offset, offset};
}

DateTime DeviceClock::UtcNow() {
    if (g_clock.stoppedAt)
        return *g_clock.stoppedAt;
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::UnixEpoch().AddTicks(sinceEpoch.count()) + g_clock.shift;
}

TimeSpan DeviceClock::LocalOffset(DateTime utc) {
    if (g_clock.zone)
        return *g_clock.zone;
    // Before 1970 the system answers with town clocks of odd offsets, which no stored date should carry.
    const std::time_t instant = std::max<int64_t>(utc.Ticks() / TimeSpan::TicksPerSecond - UnixEpochSecond, 0);
    std::tm local{};
    if (!localtime_r(&instant, &local))
        return {};
    // Whole minutes only; 19800 seconds become 330 minutes, or 5:30.
    return TimeSpan(local.tm_gmtoff / 60 * TimeSpan::TicksPerMinute);
}

void DeviceClock::Set(DateTimeOffset now) {
    g_clock.stoppedAt = now.UtcDateTime();
}

bool DeviceClock::IsSet() {
    return g_clock.stoppedAt.has_value();
}

// A stopped clock moves its instant, and throws if that leaves the calendar; a running one gathers
// the span in `shift`, which UtcNow adds to the system time.
void DeviceClock::Advance(TimeSpan span) {
    if (g_clock.stoppedAt)
        *g_clock.stoppedAt += span;
    else
        g_clock.shift += span;
}

// The offset then holds for all dates, with no seasonal change.
void DeviceClock::SetTimeZone(TimeSpan offset) {
    g_clock.zone = offset;
}

// Also drops the gathered shift, which Set leaves in place.
void DeviceClock::Reset() {
    g_clock = {};
}

} // namespace engine
