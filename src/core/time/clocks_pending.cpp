/*
 * Reports the server time as pending and returns a default-constructed DateTime.
 */
#include "core/time/clocks.h"

#include "engine/core/pending.h"

engine::DateTime QzDate::UtcNow() {
    engine::Pending("platform: server time");
    return {};
}
