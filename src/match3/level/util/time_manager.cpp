/*
 * Checks at intervals whether the local day has changed since the last check, and fires an event
 * if so.
 */
#include "match3/level/util/time_manager.h"

#include "core/time/clocks.h"
#include "platform/common/event_manager.h"

namespace match3 {

using engine::DateTime;

bool TimeManager::IsCrossDayLocal(int64_t lastTime, bool couldBackCross) {
    const DateTime last = TimeUtil::FromUTCTimestamp(static_cast<double>(lastTime)).ToLocalTime();
    return IsCrossDay(DateTime::Now(), last, HourOfCossDay, couldBackCross);
}

bool TimeManager::IsCrossDay(DateTime current, DateTime last, int hour, bool couldBackCross) {
    const auto dayKey = [hour](DateTime time) {
        // Counts whole days and adds one from `hour` on. With hour 3, 02:59 on day 100 gives 100
        // and 03:00 gives 101, which lasts until 02:59 on day 101.
        return time.Ticks() / engine::TimeSpan::TicksPerDay + (time.Hour() >= hour ? 1 : 0);
    };
    return couldBackCross ? dayKey(current) != dayKey(last) : dayKey(current) > dayKey(last);
}

void TimeManager::OnCreated() {
    // Without this start value the first check would compare with 1970 and announce a new day.
    m_lastLocalRefreshTime = TimeUtil::GetUTCTimestamp(true);
}

void TimeManager::Update() {
    m_lastTime += Time::Delta();
    if (m_lastTime <= checkInterval)
        return;
    if (IsCrossDayLocal(m_lastLocalRefreshTime, false))
        EventManager::ExecuteEvent(LocalCrossDayEvent);
    m_lastTime = 0;
    // Moved on after each check, so that one crossing is announced once.
    m_lastLocalRefreshTime = TimeUtil::GetUTCTimestamp(true);
}

} // namespace match3
