#pragma once

#include "engine/prelude.h"
#include "engine/values/date_time.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {
class Text;
}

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

// Writes `Until` on a label so that a change of language words it anew at once, between the seconds that rewrite it.
void Write(const Ref<engine::Text>& label, std::optional<engine::DateTimeOffset> end, Form form = Form::TwoUnits);
// The same for a time left that was worked out already, counted on from now.
void WriteLeft(const Ref<engine::Text>& label, engine::TimeSpan left, Form form = Form::TwoUnits);
// The same within a format term's words, in place of its "{0}", without the blank that a form may begin with; the
// empty text without an end.
void WriteWithin(const Ref<engine::Text>& label, std::string term, std::optional<engine::DateTimeOffset> end,
                 Form form = Form::TwoUnits);

// A label that counts down to a moment from its owner's per-frame step: written when started and again at each whole
// second, with `onPassed` called at each of those seconds once the moment has passed, until it is stopped.
class Ticker {
public:
    void Start(Ref<engine::Text> label, engine::DateTimeOffset moment, std::function<void()> onPassed);
    void Stop() { m_running = false; }
    bool Running() const { return m_running; }
    // For the owner's Update.
    void Step();

private:
    void Write() const;

    Ref<engine::Text> m_label;
    engine::DateTimeOffset m_moment;
    std::function<void()> m_onPassed;
    float m_timer = 0;
    bool m_running = false;
};

} // namespace countdown
