/*
 * Asks an endpoint for the server's time and keeps how far the device's clock is from it, which
 * UtcNow adds to the device's time. Each request ends in the success or the error handler. The
 * error handler turns to the next endpoint and starts a retry after a growing wait, while a
 * success sets the wait back to its shortest. The dirty mark stands from a failure or an explicit
 * call until a time is taken over or the mark is cleared by hand.
 */
#include "platform/time/timer_service.h"

#include "engine/net/http.h"
#include "engine/values/json.h"
#include "engine/values/numbers.h"
#include "platform/config/platform_settings.h"

using engine::DateTime;
using engine::FloatText;

namespace Qelm {
namespace {

// Waits in seconds, indexed by _retryCount; from the eighth on, each is 30.
constexpr std::array<float, 8> _retryTimes{1, 1, 2, 3, 5, 10, 15, 30};

const std::vector<std::string>& Endpoints() {
    return PlatformSettings::Current().timeServiceEndpoints;
}

std::string Endpoint(std::size_t index) {
    // The modulo keeps a kept index valid when the settings now list fewer endpoints.
    return Endpoints().empty() ? std::string() : Endpoints()[index % Endpoints().size()];
}

} // namespace

void TimerService::UpdateRemoteTime() {
    // Taking the handle out stops the waiting retry, which would otherwise send a second request
    // later, and the waits start again from one second.
    if (const auto retry = std::exchange(_retryTask, std::nullopt)) {
        retry->Stop();
        _retryCount = 0;
    }
    RequestTime();
}

void TimerService::RequestTime() {
    _isMakingRequest = true;
    StartRoutine(Request());
}

void TimerService::MarkRemoteTimeDirty() {
    isDirty = true;
    UpdateRemoteTime();
}

void TimerService::AssertTimeUnDirty(bool run) {
    if (run && isDirty)
        UpdateRemoteTime();
}

Routine TimerService::Request() {
    engine::HttpCall call(
        {.url = Endpoint(index), .method = "POST", .headers = {{"Content-Type", "application/json"}}});
    co_await WaitUntil([&] { return call.IsDone(); });

    const engine::HttpResponse& response = call.Response();
    if (!response.Succeeded()) {
        Log::Info("Error While Sending: {}", response.error);
        OnGetCurrentServerUTCError("error:" + response.error);
        co_return;
    }
    Log::Info("Received: {}", response.body);
    Log::Info("--------------response data is {}", response.body);
    const engine::Json reply = engine::Json::TryParse(response.body).value_or(engine::Json());
    // Both fields must be present. The prefixes in the error calls show in the log whether the
    // transfer or the body was at fault.
    if (reply.Has("result") && reply.Has("value"))
        OnGetCurrentServerUTCSuccess(reply.GetString("value"));
    else
        OnGetCurrentServerUTCError("text:" + response.body);
}

Routine TimerService::Retry() {
    co_await WaitRealSeconds(_retryTimes[_retryCount]);
    // A request started meanwhile handles its own failure, so this retry has nothing left to do.
    if (_isMakingRequest)
        co_return;
    _retryCount = std::min(_retryCount + 1, _retryTimes.size() - 1);
    RequestTime();
}

void TimerService::OnGetCurrentServerUTCSuccess(const std::string& milliseconds) {
    _retryCount = 0;
    _isMakingRequest = false;
    Log::Info("--------------------->>> UpdateRemoteTime.Success ");
    // An empty value leaves the last difference and the dirty mark as they are, and no event is
    // raised.
    if (milliseconds.empty())
        return;

    RemoteLastUpdatedTime = engine::TryParseDouble(milliseconds).value_or(0) / 1000;
    RemoteLastUpdatedLocalTime = DateTime::UtcNow();
    const double deviceSeconds = (RemoteLastUpdatedLocalTime - DateTime::UnixEpoch()).TotalSeconds();
    // The device's part of a second is dropped first: 1010.25 from the server against 1000.9 on
    // the device gives 10.25.
    RemoteLocalTimeDelta = RemoteLastUpdatedTime - std::floor(deviceSeconds);
    Log::Info("--------------------->>> UpdateRemoteTime.Success (RemoteLastUpdatedTime:{} -- RemoteLocalTimeDelta:{}"
              " -- Calculated.UtcNow:{})",
              FloatText(RemoteLastUpdatedTime), FloatText(RemoteLocalTimeDelta), FloatText(deviceSeconds));
    // Cleared before the event, so listeners that check the mark find the time up to date.
    isDirty = false;
    OnGetServerTime.Raise(false);
}

void TimerService::OnGetCurrentServerUTCError(const std::string& error) {
    // The index is shared and outlives the request; the check for an empty list avoids a modulo by
    // zero.
    index = Endpoints().empty() ? 0 : (index + 1) % Endpoints().size();
    Log::Error("--------------------->>> onGetCurrentServerUTCError enter message: {}", error);
    isDirty = true;
    // Must be cleared before the retry wakes, or the retry would take this request for a running
    // one and leave.
    _isMakingRequest = false;
    // Started before the event, so a listener that calls UpdateRemoteTime stops this retry instead
    // of adding a request beside it.
    _retryTask = StartRoutine(Retry());
    OnGetServerTime.Raise(true);
}

} // namespace Qelm
