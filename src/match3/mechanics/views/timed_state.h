#pragma once

#include "engine/prelude.h"

namespace match3 {

// The state of a view that lives by the clock, and the time for which it has been in it.
template <class State>
struct TimedState {
    State value{};
    float time = 0;

    void Enter(State state) { *this = {state, 0}; }
    void Tick() { time += Time::Delta(); }
    bool Is(State state) const { return value == state; }
    // Whether it has been in that state for longer than `seconds`.
    bool IsPast(State state, float seconds) const { return Is(state) && time > seconds; }
};

} // namespace match3
