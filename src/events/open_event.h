#pragma once

#include "engine/prelude.h"
#include "engine/values/date_time.h"

// One run of a live event.
struct OpenEventDate {
    engine::DateTimeOffset time_End;
};

// The schedule's answer for one type of event.
struct OpenEvent {
    Shared<OpenEventDate> CurrentOpenEvent; // Null when no run is open.
};
