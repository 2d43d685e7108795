/*
 * Counts a float of remaining seconds down against a full length, which a random range may redraw
 * at each Reset.
 */
#include "core/time/timer.h"

#include "engine/values/format.h"

#include <algorithm>

Timer::Timer(const engine::Shared<SaveData_Timer>& record, bool containOffline) {
    if (containOffline)
        InitFromSaveData_ContainesOfflineTime(record);
    else
        InitFromSaveData(record);
}

void Timer::Update(float deltaTime, bool clamp) {
    m_timeLeft -= deltaTime;
    if (clamp && deltaTime > 0)
        m_timeLeft = std::max(m_timeLeft, 0.0f);
    else if (clamp && deltaTime < 0)
        m_timeLeft = std::min(m_timeLeft, m_originalTime);
}

void Timer::TakeOffTimeAway(double secondsAway) {
    // The floor also lifts: with 30 left and 100 away the result is 1, and so it is with 0.4 left.
    if (secondsAway > 0)
        m_timeLeft = static_cast<float>(std::max(m_timeLeft - secondsAway, 1.0));
}

bool Timer::IsUpdateDone(float deltaTime) {
    Update(deltaTime);
    return Done();
}

void Timer::SetOriginalTime(float seconds) {
    m_originalTime = seconds;
    // A shorter length cuts the remaining time; a longer one leaves it alone.
    m_timeLeft = std::min(m_timeLeft, seconds);
}

void Timer::Reset() {
    Set(m_timeRange ? m_timeRange->Random() : m_originalTime);
}

std::string Timer::ToString() const {
    return engine::Format("Timer: {0}", m_timeLeft);
}
