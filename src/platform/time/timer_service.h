#pragma once

#include "engine/values/date_time.h"
#include "platform/common/singleton.h"

namespace Qelm {

// A second source of the server's time, kept as its difference from the device's clock. It asks only when told to;
// the game itself reads TimerSystem.
class TimerService : public Singleton<TimerService> {
public:
    engine::DateTime UtcNow() const { return engine::DateTime::UtcNow().AddSeconds(RemoteLocalTimeDelta); }

    // Asks now, and gives up a retry that is waiting.
    void UpdateRemoteTime();
    void RequestTime();

    bool IsRemoteTimeDirty() const { return isDirty; }
    void MarkRemoteTimeDirty();
    void MarkRemoteTimeClear() { isDirty = false; }
    void AssertTimeUnDirty(bool run);

    // True when the request failed.
    static inline Event<bool> OnGetServerTime;

    bool isDirty = false;
    double RemoteLastUpdatedTime = 0; // Unix seconds
    engine::DateTime RemoteLastUpdatedLocalTime;
    double RemoteLocalTimeDelta = 0; // the server's seconds minus the device's

private:
    Routine Request();
    Routine Retry();
    void OnGetCurrentServerUTCSuccess(const std::string& milliseconds);
    void OnGetCurrentServerUTCError(const std::string& error);

    static inline std::size_t index = 0; // of the endpoint to ask next
    bool _isMakingRequest = false;
    std::size_t _retryCount = 0;
    std::optional<RoutineHandle> _retryTask;
};

struct DateTimeOffsetExtensions {
    // Whether both fall on one UTC date.
    static bool IsDateToday(engine::DateTimeOffset date, engine::DateTimeOffset now) {
        return date.UtcDateTime().Date() == now.UtcDateTime().Date();
    }
};

} // namespace Qelm

using Qelm::DateTimeOffsetExtensions;
