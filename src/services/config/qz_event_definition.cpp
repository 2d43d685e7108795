/*
 * Turns a time span into localised text made of two neighbouring units, or of the last unit alone.
 * Both formatters raise a negative span to zero, list their units from largest to smallest and let
 * TwoLargest choose, so the order of each list decides the result.
 */
#include "services/config/qz_event_definition.h"

#include "engine/values/format.h"
#include "settings/text/script_localization.h"

using engine::TimeSpan;

namespace Harrowick::Garden {
namespace {

struct Unit {
    const char* term;
    int count;

    std::string Text() const { return engine::Format(ScriptLocalization::Get(term), count); }
};

// The largest unit that is not zero with the one after it, or else the last alone.
template <typename Joined>
std::string TwoLargest(const std::vector<Unit>& units, Joined joined) {
    // The last unit has no neighbour and is left to the return below, so 0 seconds still gives a
    // text. The second unit may be zero: 1 day, 0 hours and 5 minutes shows 1 day and 0 hours.
    for (std::size_t index = 0; index + 1 < units.size(); ++index) {
        if (units[index].count > 0)
            return joined(units[index].Text(), units[index + 1].Text());
    }
    return units.back().Text();
}

} // namespace

std::string QzEventDefinition::FormatTimeSpan(TimeSpan span) {
    span = std::max(span, TimeSpan::Zero());
    return TwoLargest({{"Script/Time_Day_Plural", span.Days()},
                       {"Script/Time_Hour_Plural", span.Hours()},
                       {"Script/Time_Minute_Plural", span.Minutes()},
                       {"Script/Time_Second_Plural", span.Seconds()}},
                      [](const std::string& first, const std::string& second) { return first + ", " + second; });
}

std::string QzEventDefinition::FormatTimeSpanWithUnits(TimeSpan span) {
    span = std::max(span, TimeSpan::Zero());
    // This list has no day unit, so days are folded into hours: 1 day and 2 hours count as 26.
    return TwoLargest({{"Script/Time_Hour_Unit", span.Days() * 24 + span.Hours()},
                       {"Script/Time_Minute_Unit", span.Minutes()},
                       {"Script/Time_Second_Unit", span.Seconds()}},
                      ScriptLocalization::JoinTimeUnits);
}

} // namespace Harrowick::Garden
