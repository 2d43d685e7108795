#pragma once

#include "engine/values/random.h"
#include "platform/time/timer_system.h"

// A generator for the draws of one server day, seeded by that day. The day's goals are then the same
// however often they are drawn again that day, and drawing them leaves the rest of the game's chance as it was.
inline engine::Random DailyDraws() {
    constexpr uint64_t kSalt = 0x5deece66dULL;
    const auto day =
        static_cast<uint64_t>(TimerSystem::ServerUtcNow().UtcDateTime().Ticks() / engine::TimeSpan::TicksPerDay);
    return engine::Random(day * kSalt + 11);
}
