#pragma once

#include "engine/prelude.h"
#include "engine/values/date_time.h"

#include <optional>

// Where a run of a live event stands.
enum class EventOpenDateStatus : std::int32_t { Closed = 0, WarmUp = 1, Playing = 2, ShowResult = 3 };

// One run of a live event: announced at its warm-up, played from its start to its end, and its results shown until
// its show-result moment.
struct OpenEventDate {
    std::string eventID; // picks the event's content for this run
    engine::DateTimeOffset time_WarmUp;
    engine::DateTimeOffset time_Start;
    engine::DateTimeOffset time_End;
    engine::DateTimeOffset time_ShowResult;
};

// The schedule's answer for one type of event.
struct OpenEvent {
    std::string eventType;
    Shared<OpenEventDate> CurrentOpenEvent; // Null when no run is open.
    Shared<OpenEventDate> NextOpenEvent;    // The next run whose warm-up is still to come; null when none.

    // The end of the open run, which a countdown counts to; none when no run is open.
    std::optional<engine::DateTimeOffset> CurrentEnd() const {
        return CurrentOpenEvent ? std::optional(CurrentOpenEvent->time_End) : std::nullopt;
    }
};
