/*
 * Keeps the server's time as a pair, the time in one good reply and the real-time reading taken
 * with it, from which the current time is worked out on demand. A caller that finds the time
 * unknown is queued and sets off a request, and the endpoint and host routines both end in
 * ParseServerUtc. That either stores the pair and calls the queue, or starts the wait before the
 * next request. Each routine copies m_asked before it waits and leaves if it has changed since, so
 * nothing begun before a Forget touches the state after it.
 */
#include "platform/time/server_clock.h"

#include "engine/interop/host_class.h"
#include "engine/net/http.h"
#include "engine/values/json.h"
#include "engine/values/numbers.h"
#include "platform/common/scene_hooks.h"
#include "platform/config/platform_settings.h"

using engine::DateTimeOffset;

namespace Qelm::Timer {
namespace {

// Waits in seconds, indexed by _retryCount; the last, half an hour, repeats for as long as
// requests fail.
constexpr std::array<float, 11> _retryTimes{1, 1, 2, 3, 5, 10, 15, 30, 60, 300, 1800};
// Waiters hear of a failure only after this many retries.
constexpr std::size_t QuietRetries = 3;

// {"result":"ok","value":<milliseconds since 1970>}
std::optional<DateTimeOffset> ReadReply(const std::string& reply) {
    const engine::Json json = engine::Json::TryParse(reply).value_or(engine::Json());
    // A value that is no number becomes 0, which the range check below refuses.
    const std::int64_t milliseconds = engine::TryParseLong(json.GetString("value")).value_or(0);
    // The upper bound stays a year under the largest date, which leaves room for the seconds that
    // Now adds.
    if (json.GetString("result") != "ok" || milliseconds <= 0 ||
        milliseconds > DateTimeOffset::MaxValue().AddYears(-1).ToUnixTimeMilliseconds())
        return std::nullopt;
    return DateTimeOffset::FromUnixTimeMilliseconds(milliseconds);
}

std::string HostReply() {
    const auto clock = engine::HostClass::Find(PlatformSettings::Current().hostClockPath);
    const auto method = clock ? clock->FindMethod("getServerTime", engine::MakeHostSignature<std::string>()) : nullptr;
    return method ? std::get<std::string>(method->Call({})) : std::string();
}

} // namespace

// With 12:00:00 received at real time 100, a call at 160 gives 12:01:00, whatever the device's
// clock says by then.
DateTimeOffset ServerClock::Now() const {
    if (!IsKnown())
        return DateTimeOffset::UtcNow();
    return serverUtc_WhenGetServer->AddSeconds(Time::PreciseRealNow() - realtimeSinceStart_WhenGetServer);
}

void ServerClock::WhenKnown(Callback onKnown, Callback onFailed) {
    if (IsKnown()) {
        if (onKnown)
            onKnown();
        return;
    }
    if (onKnown || onFailed)
        GetServerUTCCallBack.push_back({std::move(onKnown), std::move(onFailed)});
    // Also asks while a retry is waiting, so a new caller does not sit out a long wait.
    RequestTime();
}

void ServerClock::Forget() {
    serverUtc_WhenGetServer.reset();
    GetServerUTCCallBack.clear();
    index = 0;
    _retryCount = 0;
    // Both flags are cleared here because the routines that would clear them leave early once
    // m_asked has moved.
    _inRequest = false;
    _InRetry = false;
    ++m_asked;
}

void ServerClock::RequestTime() {
    if (std::exchange(_inRequest, true))
        return;
    SystemMonoEvent::Instance()->StartRoutine(PlatformSettings::Current().timeEndpoints.empty() ? AskHost()
                                                                                                : AskEndpoint());
}

Routine ServerClock::AskEndpoint() {
    // A copy, since its size is needed again after the wait, when the settings may hold another
    // list.
    const std::vector<std::string> endpoints = PlatformSettings::Current().timeEndpoints;
    engine::HttpCall call({
        .url = fmt::format("{}?t={}", endpoints[index % endpoints.size()], DateTimeOffset::UtcNow().Ticks()),
        .headers = {{"Content-Type", "application/json"}, {"Cache-Control", "no-cache"}, {"Pragma", "no-cache"}},
    });
    const unsigned asked = m_asked;
    co_await WaitUntil([&] { return call.IsDone(); });
    if (asked != m_asked)
        co_return; // forgotten meanwhile

    const engine::HttpResponse& response = call.Response();
    // Only a failed transfer moves to the next endpoint: with three of them, index 2 goes back to
    // 0.
    if (!response.Succeeded())
        index = (index + 1) % endpoints.size();
    ParseServerUtc(response.Succeeded() ? response.body : "");
}

Routine ServerClock::AskHost() {
    const unsigned asked = m_asked;
    co_await WaitFrame();
    if (asked != m_asked)
        co_return; // forgotten meanwhile
    ParseServerUtc(HostReply());
}

Routine ServerClock::Retry() {
    _InRetry = true;
    const unsigned asked = m_asked;
    co_await WaitRealSeconds(_retryTimes[_retryCount]);
    if (asked != m_asked)
        co_return; // forgotten meanwhile
    _InRetry = false;
    // A request made by WhenKnown during the wait may have brought the time already.
    if (IsKnown())
        co_return;
    // Counted before the request, so that its failure is judged with this retry included.
    _retryCount = std::min(_retryCount + 1, _retryTimes.size() - 1);
    RequestTime();
}

void ServerClock::ParseServerUtc(const std::string& reply) {
    _inRequest = false;
    if (const auto now = ReadReply(reply)) {
        // Stored before the waiters are called, so a callback already finds the time known.
        serverUtc_WhenGetServer = now;
        realtimeSinceStart_WhenGetServer = Time::PreciseRealNow();
        CallWaiters(&Waiter::onKnown);
        return;
    }
    // Without extra requests, the first failure comes at count 0 and the fifth at count 4, the
    // first above 3, after waits of 1, 1, 2 and 3 seconds.
    if (_retryCount > QuietRetries)
        CallWaiters(&Waiter::onFailed);
    if (!_InRetry)
        SystemMonoEvent::Instance()->StartRoutine(Retry());
}

// The queue is emptied before the calls, so a callback that calls WhenKnown again joins a new
// queue and not this loop. The latest waiter is called first.
void ServerClock::CallWaiters(Callback Waiter::* callback) {
    const std::vector<Waiter> waiters = std::exchange(GetServerUTCCallBack, {});
    for (const Waiter& waiter : waiters | std::views::reverse) {
        if (waiter.*callback)
            engine::RunContained("a caller waiting for the server's time", waiter.*callback);
    }
}

} // namespace Qelm::Timer
