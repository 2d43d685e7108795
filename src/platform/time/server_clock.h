#pragma once

#include "engine/values/date_time.h"
#include "platform/common/singleton.h"

namespace Qelm::Timer {

// Finds out the server's time for TimerSystem: from the configured endpoints in turn, or from the host when there are
// none, trying again at growing intervals until it has an answer.
class ServerClock : public SingletonClass<ServerClock> {
public:
    using Callback = std::function<void()>;

    bool IsKnown() const { return serverUtc_WhenGetServer.has_value(); }
    engine::DateTimeOffset Now() const;
    void WhenKnown(Callback onKnown, Callback onFailed);
    // Back to the device's time, as at a new start, until it is asked for again; whoever waited hears nothing.
    void Forget();
    // Moves on with each Forget: a time read before it belongs to a clock that is gone.
    unsigned Starts() const { return m_asked; }

private:
    struct Waiter {
        Callback onKnown;
        Callback onFailed;
    };

    void RequestTime();
    Routine AskEndpoint();
    Routine AskHost();
    Routine Retry();
    void ParseServerUtc(const std::string& reply);
    void CallWaiters(Callback Waiter::* callback);

    std::optional<engine::DateTimeOffset> serverUtc_WhenGetServer;
    double realtimeSinceStart_WhenGetServer = 0;
    std::vector<Waiter> GetServerUTCCallBack;
    std::size_t index = 0; // of the endpoint to ask next
    std::size_t _retryCount = 0;
    bool _inRequest = false;
    bool _InRetry = false;
    unsigned m_asked = 0; // moves on as the time is forgotten, which leaves the requests then in flight unheard
};

} // namespace Qelm::Timer
