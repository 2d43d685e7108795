#include "core/time/repeating_window.h"

#include <stdexcept>

using engine::DateTimeOffset;
using engine::TimeSpan;

std::optional<int64_t> RepeatingWindow::RepetitionsToReach(DateTimeOffset moment, TimeSpan cycle, DateTimeOffset now,
                                                           Reach reach) {
    const bool there = reach == Reach::After ? moment > now : moment >= now;
    if (there)
        return 0;
    if (cycle.Ticks() <= 0)
        return std::nullopt;
    // Whole cycles from the moment to now, and one more unless that lands on the mark and the mark will do.
    const int64_t behind = now.UtcTicks() - moment.UtcTicks();
    const int64_t whole = behind / cycle.Ticks();
    const bool landsOnNow = behind % cycle.Ticks() == 0;
    return landsOnNow && reach == Reach::AtOrAfter ? whole : whole + 1;
}

DateTimeOffset RepeatingWindow::Repeated(DateTimeOffset moment, TimeSpan cycle, int64_t repetitions) {
    int64_t ticks = 0;
    if (__builtin_mul_overflow(cycle.Ticks(), repetitions, &ticks))
        throw std::out_of_range("A repeated moment leaves the calendar");
    return moment + TimeSpan::FromTicks(ticks);
}
