/*
 * Each method only calls `engine::Pending`: no time is compared, no start time is stored and no
 * event is fired.
 */
#include "match3/level/util/time_manager.h"

#include "engine/core/pending.h"

namespace match3 {

bool TimeManager::IsCrossDayLocal(int64_t, bool) {
    engine::Pending("match3: level flow");
    // The empty braces give false, which to a caller means that no new day has begun.
    return {};
}

bool TimeManager::IsCrossDay(engine::DateTime, engine::DateTime, int, bool) {
    engine::Pending("match3: level flow");
    return {};
}

void TimeManager::OnCreated() {
    engine::Pending("match3: level flow");
}

void TimeManager::Update() {
    engine::Pending("match3: level flow");
}

} // namespace match3
