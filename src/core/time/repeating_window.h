#pragma once

#include "engine/values/date_time.h"

#include <cstdint>
#include <optional>

// The moments of a window that comes back every so often, as the timed offers, the event schedule and the activities
// keep them: the first at a given moment, the k-th k cycles later.
class RepeatingWindow {
public:
    enum class Reach {
        After,     // strictly later than now
        AtOrAfter, // now or later
    };

    // The fewest repetitions that carry `moment` to `now` (`Reach::AtOrAfter`) or past it (`Reach::After`): 0 when it
    // is there already, none when it is not and a cycle under a tick never brings it there.
    static std::optional<int64_t> RepetitionsToReach(engine::DateTimeOffset moment, engine::TimeSpan cycle,
                                                     engine::DateTimeOffset now, Reach reach);

    // `moment` moved on by `repetitions` cycles; throws std::out_of_range for a moment beyond the calendar.
    static engine::DateTimeOffset Repeated(engine::DateTimeOffset moment, engine::TimeSpan cycle, int64_t repetitions);
};
