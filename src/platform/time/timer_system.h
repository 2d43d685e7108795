#pragma once

#include "engine/prelude.h"
#include "engine/values/date_time.h"
#include "engine/values/ordered_map.h"

#include <functional>

namespace Qelm::Timer {

class TimerBase {
public:
    virtual ~TimerBase() = default;

    virtual bool IsFinish() const = 0;
    virtual void OnUpdate(float /*delta*/) {}
    virtual void OnFinish();

    std::string TimerID;
    std::function<void()> finishCB;
};

// Counts game time down.
class Timer_CountDown : public TimerBase {
public:
    explicit Timer_CountDown(float interval) : remaim(interval), Interval(interval) {}

    bool IsFinish() const override { return remaim <= 0; }
    void OnUpdate(float delta) override { remaim -= delta; }

    float remaim;
    float Interval;
};

// Waits for an instant of the server's time.
class Timer_DeadTime : public TimerBase {
public:
    explicit Timer_DeadTime(engine::DateTimeOffset deadTime) : DeadTime(deadTime) {}

    bool IsFinish() const override;

    engine::DateTimeOffset DeadTime;
};

// The game's one clock that a player cannot move: the server's time, asked for once and carried on by real time.
// It also ticks once a second, notices the change of day, and runs timers.
class TimerSystem : public Component {
public:
    // Wrap a callback that uses an object in `Bind` or `Guard`.
    using Callback = std::function<void()>;

    static Ref<TimerSystem> Instance();
    // Starts the ticks and asks for the server's time, once it is known only once.
    static void InitSystem();

    // The device's time until the server's is known.
    static engine::DateTimeOffset ServerUtcNow();
    static engine::DateTimeOffset UtcNow() { return engine::DateTimeOffset::UtcNow(); }
    static bool IsGetServerUtcSuccess();
    // Calls back at once when the server's time is known, else when it comes or after five failed requests.
    static void TryExcuteWithServerUtc(Callback successedCB, Callback failedCB = {});

    // A new timer is first looked at in the next frame.
    static Shared<Timer_DeadTime> AddTimer(engine::DateTimeOffset deadTime, Callback finishCB);
    static Shared<Timer_CountDown> AddTimer(float interval, Callback finishCB);
    static bool RemoveTimer(const std::string& timerID);
    // False for no timer, and for one that has finished.
    static bool RemoveTimer(const Shared<TimerBase>& timer);
    static void RemoveAllTimer();
    // As at a new start: the once-a-second ticks count afresh from the next frame, whatever part of a second had
    // gathered before, and the day is read again at the next use. Timers stay.
    static void Forget();

    static inline Event<> OnUpdatePerSecond;
    static inline Event<> OnFixedUpdatePerSecond;
    static inline Event<> OnLateUpdatePerSecond;
    // At midnight UTC of the server's clock.
    static inline Event<> RefreshOnNextDay;

protected:
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDestroyed() override { _isApplicationQuit = true; }

private:
    static void Schedule(const Shared<TimerBase>& timer, Callback finishCB);
    static std::string GenerateUniqueID();
    static void ProcessTimers();
    static void CleanTimers();
    void NoteDate();
    static unsigned DateClock();

    static inline Ref<TimerSystem> _instance;
    static inline bool _isApplicationQuit = false;

    static inline engine::OrderedMap<std::string, Shared<TimerBase>> timerDict;
    static inline engine::OrderedMap<std::string, Shared<TimerBase>> waitToAddDict;
    static inline std::vector<std::string> waitToCleanList;
    static inline std::uint32_t uniqueIDAdd = 0;

    float updatePerSecTimer = 0;
    float fixedUpdatePerSecTimer = 0;
    float lateUpdatePerSecTimer = 0;
    engine::DateTime initDate;
    // The start of the server's clock that the date was read on.
    unsigned initDateClock = 0;
    bool isInit = false;
    // Forgotten since the last use: the next reads the day afresh, as a new system would.
    bool forgotten = false;
};

} // namespace Qelm::Timer

using Qelm::Timer::TimerSystem;
