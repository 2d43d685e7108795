#pragma once

#include "engine/values/date_time.h"

namespace Harrowick::Garden {

// The countdown texts of timed offers and social cooldowns: the two largest units, in the player's language.
class QzEventDefinition {
public:
    // "1 days, 2 hours"
    static std::string FormatTimeSpan(engine::TimeSpan span);
    // "26h 5m"
    static std::string FormatTimeSpanWithUnits(engine::TimeSpan span);
};

} // namespace Harrowick::Garden

using Harrowick::Garden::QzEventDefinition;
