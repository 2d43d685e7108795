/*
 * Checks the calendar arithmetic, the written and parsed text forms and the settable device clock
 * of the date types. The fixture puts the device two hours ahead of UTC, because local conversions
 * and texts without an offset depend on that zone, and resets the clock after each test.
 */
#include "engine/values/date_time.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class DateTimeTest : public testing::Test {
protected:
    DateTimeTest() { DeviceClock::SetTimeZone(TimeSpan(2, 0, 0)); }
    ~DateTimeTest() override { DeviceClock::Reset(); }
};

TEST_F(DateTimeTest, KnowsTheCalendar) {
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59).AddTicks(9'999'999), DateTime::MaxValue());
    EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
    EXPECT_EQ(DateTime(2025, 3, 9).DayOfWeek(), DayOfWeek::Sunday);
    // February has no 31st, so the day falls back to the month's last, 29 in the leap year 2024,
    // while the time of day is kept.
    EXPECT_EQ(DateTime(2024, 3, 31, 5, 0, 0).AddMonths(-1), DateTime(2024, 2, 29, 5, 0, 0));
    EXPECT_THROW(DateTime(2025, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime().AddSeconds(-1), std::out_of_range);
    EXPECT_THROW(DateTimeOffset::FromUnixTimeMilliseconds(INT64_MAX), std::out_of_range);
    EXPECT_EQ(DateTimeOffset(DateTime::MinValue()), DateTimeOffset::MinValue());
}

TEST_F(DateTimeTest, WritesItsTextForms) {
    const DateTimeOffset instant(2025, 3, 7, 0, 5, 9, TimeSpan(-3, -30, 0));
    EXPECT_EQ(instant.ToString(), "3/7/2025 12:05:09 AM -03:30");
    EXPECT_EQ(instant.ToIsoString(), "2025-03-07T00:05:09-03:30");
    EXPECT_EQ(instant.UtcDateTime().AddMilliseconds(500).ToIsoString(), "2025-03-07T03:35:09.5Z");
    // 00:05 at -03:30 is 03:35 UTC, which the fixture's zone shows as 05:35.
    EXPECT_EQ(instant.LocalDateTime().ToString("yyyyMMdd 'at' HH:mm"), "20250307 at 05:35");
    EXPECT_EQ(DateTimeOffset().ToString(), "1/1/0001 12:00:00 AM +00:00");
    EXPECT_EQ((-TimeSpan(1, 2, 3, 4)).ToString(), "-1.02:03:04");
    EXPECT_EQ(TimeSpan::TryParse("-1.02:03:04"), -TimeSpan(1, 2, 3, 4));
}

TEST_F(DateTimeTest, ReadsEveryStoredForm) {
    const DateTimeOffset instant(2025, 3, 7, 14, 5, 0);
    // The last two texts carry no offset and are read in the device's zone: 16:05 there is 14:05
    // UTC.
    for (const char* text : {"2025-03-07T14:05:00Z", "2025-03-07T15:05:00.000+01:00", "3/7/2025 9:05:00 AM -05:00",
                             "3/7/2025 4:05:00 PM", " 2025/3/7 16:05 "})
        EXPECT_EQ(DateTimeOffset::TryParse(text), instant) << text;
    EXPECT_EQ(DateTimeOffset::TryParse("2025-03-07 14:05:00", DateTimeKind::Utc), instant);
    EXPECT_EQ(DateTimeOffset::TryParse(DateTimeOffset().ToString()), DateTimeOffset());
    EXPECT_EQ(DateTime::Parse("2025-03-07T14:05:00Z").Hour(), 16);
    EXPECT_EQ(DateTime::TryParseExact("20250307", "yyyyMMdd"), DateTime(2025, 3, 7));

    // The last text has a valid date, but its offset would put the instant two hours before the
    // smallest one.
    for (const char* text : {"", "soon", "20250307", "2025-02-30", "2025-03-07 24:00", "2025-03-07T01:00+15:00",
                             "2025-03-07 x", "0001-01-01T00:00+02:00"})
        EXPECT_FALSE(DateTimeOffset::TryParse(text)) << text;
}

TEST_F(DateTimeTest, ASetClockMovesOnlyWhenAdvanced) {
    DeviceClock::Set(DateTimeOffset(2025, 3, 7, 23, 0, 0));
    DeviceClock::Advance(TimeSpan::FromMinutes(30));
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2025, 3, 7, 23, 30, 0));
    // 23:30 UTC is already 01:30 on the 8th in the device's zone.
    EXPECT_EQ(DateTime::Today(), DateTime(2025, 3, 8));
}

} // namespace
} // namespace engine
