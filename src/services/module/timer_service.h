#pragma once

#include "core/time/time_stamp.h"
#include "services/module/service.h"

namespace engine {
class Json;
}

namespace Harrowick::Garden {

enum class EnumTimerStatus { STOPPED, STARTED, PAUSED, EXPIRED };

// A named countdown on the device's clock. Times are in seconds.
struct TimerData {
    TimerData() = default;
    TimerData(std::string id, engine::DateTime activationTime, double duration, bool remoteSyncFlag)
        : ID(std::move(id)), ActivationTime(activationTime), Duration(duration), RemoteSyncFlag(remoteSyncFlag) {}

    engine::TimeSpan TimeSinceUnlockStarted() const { return engine::DateTime::UtcNow() - ActivationTime; }
    // The part of the duration that has passed.
    double GetRemainingTimePercentage() const { return TimeSinceUnlockStarted().TotalSeconds() / Duration; }

    engine::Json ToJson() const;
    static TimerData FromJson(const engine::Json& json);

    std::string ID;
    engine::DateTime ActivationTime; // UTC.
    double RemainingTime = 0;
    double Duration = 0;
    EnumTimerStatus Status = EnumTimerStatus::STOPPED;
    bool RemoteSyncFlag = false; // The remaining time is given, not worked out from the clock.
};

// Countdowns that last across restarts, and questions about the server's time.
class ITimerService : public IService {
public:
    // Wrap a callback that uses an object in `Bind` or `Guard`.
    using Callback =
        std::function<void(const std::string& id, double duration, double remaining, EnumTimerStatus status)>;

    // Ignores a timer without an id, and one whose id is taken.
    virtual void AddTimer(const Shared<TimerData>& timer, bool start) = 0;
    // With its remaining time brought up to date; null for an unknown id.
    virtual Shared<TimerData> GetTimer(const std::string& id) = 0;
    virtual void RemoveTimer(const std::string& id) = 0;
    virtual std::vector<std::string> GetTimerIDList() const = 0;
    virtual void StartTimer(const std::string& id) = 0;
    // Removes the timer together with its listeners.
    virtual void StopTimer(const std::string& id) = 0;

    // Called every second until the timer expires; the first listener hears of that too. False unless it is running.
    virtual bool AddListener(const std::string& id, Callback callback) = 0;
    virtual void RemoveListener(const std::string& id) = 0;
    virtual void RemoveAllListeners() = 0;
    virtual bool HasListener(const std::string& id) const = 0;

    // The server's time, and whether a stamp falls on its UTC day.
    virtual engine::DateTime UtcNow() const = 0;
    virtual bool IsToday(const std::optional<TimeStamp>& stamp) const = 0;
    // True until the server's time is known.
    virtual bool isDirty() const = 0;
    // The server's time in whole Unix seconds, the device's time, and the seconds that the first is ahead.
    virtual double RemoteLastUpdatedTime() const = 0;
    virtual engine::DateTime RemoteLastUpdatedLocalTime() const = 0;
    virtual double RemoteLocalTimeDelta() const = 0;
};

class TimerService : public AbstractService, public ITimerService {
public:
    void Awake() override;
    void Start() override { readFromDisk(); }
    void Destroy() override { StopTimeTracking(); }

    void AddTimer(const Shared<TimerData>& timer, bool start) override;
    Shared<TimerData> GetTimer(const std::string& id) override;
    void RemoveTimer(const std::string& id) override;
    std::vector<std::string> GetTimerIDList() const override { return _timerMap.Keys(); }
    void StartTimer(const std::string& id) override;
    void StopTimer(const std::string& id) override;

    bool AddListener(const std::string& id, Callback callback) override;
    void RemoveListener(const std::string& id) override;
    void RemoveAllListeners() override { _timerListenerList.clear(); }
    bool HasListener(const std::string& id) const override;

    engine::DateTime UtcNow() const override;
    bool IsToday(const std::optional<TimeStamp>& stamp) const override;
    bool isDirty() const override;
    double RemoteLastUpdatedTime() const override;
    engine::DateTime RemoteLastUpdatedLocalTime() const override { return engine::DateTime::UtcNow(); }
    double RemoteLocalTimeDelta() const override;

private:
    struct TimerListener {
        std::string TimerID;
        ITimerService::Callback Callback;
    };

    void persistToDisk() const;
    void readFromDisk();

    void StartTimeTracking();
    void StopTimeTracking();
    Routine UnscaledUpdateLoop(float interval);
    void CountDown();
    void Report();

    engine::OrderedMap<std::string, Shared<TimerData>> _timerMap;
    std::vector<Shared<TimerListener>> _timerListenerList;
    RoutineHandle m_loop;
};

} // namespace Harrowick::Garden

using Harrowick::Garden::EnumTimerStatus;
using Harrowick::Garden::ITimerService;
using Harrowick::Garden::TimerData;
