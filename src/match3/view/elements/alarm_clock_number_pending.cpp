/*
 * Each body passes one shared label to engine::Pending and leaves the digits and the clock
 * untouched. The parameters are unnamed because nothing reads them.
 */
#include "match3/view/elements/alarm_clock_number.h"

#include "engine/core/pending.h"

namespace match3 {

void AlarmClockNumber::Describe(Fields&) {
    engine::Pending("match3: views");
}

void AlarmClockNumber::SetNumber(int) {
    engine::Pending("match3: views");
}

void AlarmClockNumber::PlayCountDownAnim(int, int) {
    engine::Pending("match3: views");
}

void AlarmClockNumber::Hide(float) {
    engine::Pending("match3: views");
}

void AlarmClockNumber::FollowClock() {
    engine::Pending("match3: views");
}

void AlarmClockNumber::CheckDigitActive(int) {
    engine::Pending("match3: views");
}

// Without a co_await this is a plain function, not a coroutine, so it returns an empty Routine
// itself.
Routine AlarmClockNumber::HideLater(float) {
    engine::Pending("match3: views");
    return {};
}

} // namespace match3
