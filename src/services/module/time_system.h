#pragma once

#include "engine/prelude.h"

namespace ZarizIveva {

// Something that is updated on every fixed step until it finishes.
class TimerBase {
public:
    TimerBase(std::function<void(float)> update, std::function<void()> finish);
    virtual ~TimerBase() = default;

    virtual bool IsFinish() const = 0;
    virtual void OnUpdate(float step);
    virtual void OnFinish();

    std::string TimerID;
    std::function<void(float)> updateCB;
    std::function<void()> finishCB;
};

// Finishes at an instant of the server's time.
class Timer_DeadTime : public TimerBase {
public:
    Timer_DeadTime(engine::DateTimeOffset deadTime, std::function<void(float)> update, std::function<void()> finish)
        : TimerBase(std::move(update), std::move(finish)), DeadTime(deadTime) {}

    bool IsFinish() const override;

    engine::DateTimeOffset DeadTime;
};

// Runs deadline timers on the fixed step, and tells the server's time. Timers are not saved: their owners make them
// again after a restart.
class TimeSystem : public Component {
public:
    // None is made once the application is quitting.
    static Ref<TimeSystem> Instance();

    // The timer becomes active at the end of the next fixed step. Either callback may be empty; wrap one that uses an
    // object in `Bind` or `Guard`.
    static Shared<Timer_DeadTime> AddTimer(engine::DateTimeOffset deadTime, std::function<void(float)> updateCB,
                                           std::function<void()> finishCB);
    // The timer is gone at once, without its finish call. False when there is none such.
    static bool RemoveTimer(const std::string& timerID);
    static bool RemoveTimer(const Shared<TimerBase>& timer);
    // The active timers take part in one more step and are then dropped.
    static void ClearAllTimer();
    static std::string GenerateUniqueID();

    // All four are the server's time.
    static engine::DateTimeOffset ServerDateTimeOffsetNow();
    static engine::DateTimeOffset ClientDateTimeOffsetUtcNow() { return ServerDateTimeOffsetNow(); }
    static engine::DateTime ServerUtcNow() { return ServerDateTimeOffsetNow().UtcDateTime(); }
    static engine::DateTime ClientDateTimeUtcNow() { return ServerUtcNow(); }
    static bool IsGetServerSuccess();
    static void TryExecuteWithServerTime(std::function<void()> callback, std::function<void()> failCallback = {});

protected:
    void FixedUpdate() override;
    void OnDestroyed() override { s_isQuitting = true; }

private:
    static void Step(const Shared<TimerBase>& timer);

    static inline Ref<TimeSystem> s_instance;
    static inline bool s_isQuitting = false;

    static inline engine::OrderedMap<std::string, Shared<TimerBase>> timerDict;
    static inline engine::OrderedMap<std::string, Shared<TimerBase>> waitToAddDict;
    static inline std::vector<std::string> waitToCleanList;
    static inline std::uint32_t uniqueIDAdd = 0;
};

} // namespace ZarizIveva

using ZarizIveva::TimeSystem;
