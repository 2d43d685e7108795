/*
 * Splits a duration into hours, minutes and seconds and joins the nonzero parts with their
 * localized units. The sign and any fraction of a second are dropped first.
 */
#include "core/time/timer.h"
#include "engine/values/numbers.h"
#include "engine/values/strings.h"
#include "settings/text/script_localization.h"

#include <cmath>

std::string Timer::GetDisplayString(float totalSeconds, bool addLeadingZeros, int numberOfSignificantSections) {
    const int total = engine::TruncateToInt(std::abs(totalSeconds));
    int hours = total / 3600;
    int minutes = total % 3600 / 60;
    int seconds = total % 60;

    if (numberOfSignificantSections < 1 || numberOfSignificantSections > 3)
        return "";
    // Rounding up stands in for the parts cut off: 3725 seconds, or 1h 2m 5s, becomes 2 hours with
    // one section and 1 hour 3 minutes with two.
    if (numberOfSignificantSections == 1 && hours > 0) {
        ++hours;
        minutes = seconds = 0;
    } else if (numberOfSignificantSections == 1 ? minutes > 0 : numberOfSignificantSections == 2 && hours > 0) {
        ++minutes;
        seconds = 0;
    }

    std::string text;
    const auto append = [&](int value, const char* unitTerm) {
        // A total under one second therefore gives an empty text.
        if (value <= 0)
            return;
        text += text.empty() ? "" : " ";
        text += engine::ToText(value, addLeadingZeros ? "00" : "") + ScriptLocalization::Get(unitTerm);
    };
    append(hours, "UI/Time/Hour");
    append(minutes, "UI/Time/Minute");
    append(seconds, "UI/Time/Second");
    return text;
}
