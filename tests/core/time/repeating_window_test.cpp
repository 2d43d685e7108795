/*
 * Checks the arithmetic that moves a date on by whole cycles until it reaches a given moment, and
 * the step that turns a number of cycles back into a date. No clock is read, as each case passes
 * its own present.
 */
#include "core/time/repeating_window.h"

#include <gtest/gtest.h>

using engine::DateTimeOffset, engine::TimeSpan;
using Reach = RepeatingWindow::Reach;

namespace {

DateTimeOffset At(std::string_view text) {
    return DateTimeOffset::Parse(text);
}

TEST(RepeatingWindows, CountTheCyclesThatCarryAMomentToNow) {
    const DateTimeOffset mark = At("2026-03-05T00:00:00Z");
    const TimeSpan week = TimeSpan::FromDays(7);
    struct Case {
        const char* what;
        DateTimeOffset now;
        TimeSpan cycle;
        Reach reach;
        std::optional<int64_t> repetitions;
    };
    // Part of a cycle counts as a whole one, so ten days on a seven-day cycle need 2. On an exact
    // multiple the reach decides: 14 days give 2 for at or after and 3 for strictly after. Without
    // a positive cycle a past mark has no answer.
    const Case cases[] = {
        {"still to come", mark.AddDays(-3), week, Reach::After, 0},
        {"now, strictly", mark, week, Reach::After, 1},
        {"now, at or after", mark, week, Reach::AtOrAfter, 0},
        {"a tick past", mark.AddTicks(1), week, Reach::AtOrAfter, 1},
        {"ten days on", mark.AddDays(10), week, Reach::AtOrAfter, 2},
        {"two cycles to the tick", mark.AddDays(14), week, Reach::AtOrAfter, 2},
        {"two cycles to the tick, strictly", mark.AddDays(14), week, Reach::After, 3},
        {"no cycle, past", mark.AddDays(1), TimeSpan(), Reach::After, std::nullopt},
        {"no cycle, to come", mark.AddDays(-1), TimeSpan(), Reach::After, 0},
        {"a cycle below nothing", mark.AddDays(1), TimeSpan::FromDays(-1), Reach::AtOrAfter, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RepeatingWindow::RepetitionsToReach(mark, c.cycle, c.now, c.reach), c.repetitions) << c.what;

    EXPECT_EQ(RepeatingWindow::Repeated(mark, week, 3), mark.AddDays(21));
    // So many weeks overflow 64-bit ticks, which must throw and not wrap round to some other date.
    EXPECT_THROW(RepeatingWindow::Repeated(mark, week, INT64_MAX / 2), std::out_of_range);
}

} // namespace
