#pragma once

#include "engine/values/date_time.h"

#include <optional>
#include <string>

// The text of a countdown label: the time from the server's now to a moment, in one of the forms the panels use.
// Each panel keeps the form its design gives it; what they share is the clock and the rule that with nothing to
// count to (the event is not running, the offer is gone) the label is empty.
namespace countdown {

enum class Form {
    Short,      // the two largest units, adjoining ones together ("3d4h"): UIGlobal::GetFormatTime
    TwoUnits,   // the two largest units, each after a blank (" 4h 12m"): UIGlobal::GetFormatTime_BySecond_TwoUnit
    ThreeUnits, // the three largest, likewise: UIGlobal::GetFormatTime_BySecond_ThreeUnit
};

// The time left until `end` by the server's clock, "0s" once it has passed; the empty text without an end.
std::string Until(std::optional<engine::DateTimeOffset> end, Form form = Form::TwoUnits);

// Whether there is an end and it is still to come.
bool IsAhead(std::optional<engine::DateTimeOffset> end);
// A countdown that says nothing once its moment has passed, rather than a last or a zero time.
std::string WhileAhead(std::optional<engine::DateTimeOffset> end, Form form = Form::TwoUnits);

// For a label rewritten from a per-frame step: gathers the frame's time in `timer`, and once a whole second has
// gathered takes it off and answers true.
bool SecondPassed(float& timer);

// The text for a time left that was worked out already.
std::string Left(engine::TimeSpan left, Form form = Form::TwoUnits);

} // namespace countdown
