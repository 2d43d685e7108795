#pragma once

#include "platform/common/singleton.h"

namespace match3 {

// Announces that a new day has begun where the player is.
class TimeManager : public Qelm::Singleton<TimeManager> {
public:
    // An EventManager event
    static constexpr std::string_view LocalCrossDayEvent = "TimeManagerLocalCrossDayEvent";
    // A day begins at this hour.
    static constexpr int HourOfCossDay = 3;

    // Brings the manager to life.
    static void Init() { GetInstance(); }

    // `lastTime` is in UTC seconds since 1970. With `couldBackCross`, an earlier day counts as a change too.
    static bool IsCrossDayLocal(int64_t lastTime, bool couldBackCross);
    static bool IsCrossDay(engine::DateTime current, engine::DateTime last, int hour, bool couldBackCross);

    float checkInterval = 5;

private:
    void OnCreated() override;
    void Update() override;

    int64_t m_lastLocalRefreshTime = 0;
    float m_lastTime = 0;
};

} // namespace match3
