/*
 * Keeps countdowns in _timerMap, saves them to the database under one key and tells listeners
 * about them every second. The remaining time is found in two ways: GetTimer reckons it from the
 * device's clock, while a coroutine counts down the timers that have listeners. AddListener starts
 * that coroutine, and it stops itself once the listeners are gone. Awake has to run before Start,
 * because it clears the map that Start fills from the database. The questions about the server's
 * time go to TimerSystem and do not affect the countdowns.
 */
#include "services/module/timer_service.h"

#include "core/formats/qz_json.h"
#include "platform/time/timer_system.h"
#include "services/module/qz_services.h"
#include "services/module/scene_attachment.h"

using engine::DateTime, engine::DateTimeKind, engine::DateTimeOffset, engine::Json;

namespace Harrowick::Garden {
namespace {

using Attachment = Module::SceneAttach::SceneAttachment;

constexpr const char* kStoreKey = "qv__timermanager";

void updateRemaining(TimerData& timer) {
    if (timer.RemoteSyncFlag) {
        return;
    }
    // Both the duration and the result lose their fractions: 90.7 seconds with 30.2 passed gives
    // trunc(90 - 30.2) = 59. With less than a whole second left the result is 0, and the timer
    // counts as expired.
    timer.RemainingTime = std::trunc(std::trunc(timer.Duration) - timer.TimeSinceUnlockStarted().TotalSeconds());
    if (timer.RemainingTime <= 0) {
        timer.RemainingTime = 0;
        timer.Status = EnumTimerStatus::EXPIRED;
    }
}

void Tell(const ITimerService::Callback& callback, const TimerData& timer) {
    engine::RunContained("a timer's listener",
                         [&] { callback(timer.ID, timer.Duration, timer.RemainingTime, timer.Status); });
}

} // namespace

Json TimerData::ToJson() const {
    // Marked as UTC here and parsed as UTC in FromJson, so that the start time survives a change
    // of the device's time zone.
    return Json::Object({{"ID", ID},
                         {"ActivationTime", ActivationTime.WithKind(DateTimeKind::Utc)},
                         {"RemainingTime", RemainingTime},
                         {"Duration", Duration},
                         {"Status", Status},
                         {"RemoteSyncFlag", RemoteSyncFlag}});
}

TimerData TimerData::FromJson(const Json& json) {
    TimerData timer;
    json.Read("ID", timer.ID);
    // Text that does not parse leaves ActivationTime at its default, and the other fields are
    // still read.
    if (const auto activation = DateTimeOffset::TryParse(json.GetString("ActivationTime"), DateTimeKind::Utc)) {
        timer.ActivationTime = activation->UtcDateTime();
    }
    json.Read("RemainingTime", timer.RemainingTime);
    json.Read("Duration", timer.Duration);
    json.Read("Status", timer.Status);
    json.Read("RemoteSyncFlag", timer.RemoteSyncFlag);
    return timer;
}

void TimerService::Awake() {
    _timerMap.Clear();
    _timerListenerList.clear();
}

// --- Timers ---

void TimerService::AddTimer(const Shared<TimerData>& timer, bool start) {
    if (!timer || timer->ID.empty() || !_timerMap.TryAdd(timer->ID, timer)) {
        return;
    }
    // StartTimer saves as well, so a new timer is written to the database on either path.
    start ? StartTimer(timer->ID) : persistToDisk();
}

Shared<TimerData> TimerService::GetTimer(const std::string& id) {
    const Shared<TimerData> timer = _timerMap.Get(id);
    if (timer) {
        // Changes the record in the map itself, without saving it. For a timer with listeners this
        // also replaces the value that CountDown works on.
        updateRemaining(*timer);
    }
    return timer;
}

void TimerService::RemoveTimer(const std::string& id) {
    // Listeners are left in place; the next CountDown drops them without a call if the timer is
    // still missing by then.
    if (_timerMap.Contains(id)) {
        Log::Info("Timer removed: {}", id);
        _timerMap.Remove(id);
        persistToDisk();
    }
}

void TimerService::StartTimer(const std::string& id) {
    if (const Shared<TimerData> timer = _timerMap.Get(id)) {
        // Starting a running timer again moves its start to now, so the full duration lies ahead
        // once more.
        timer->ActivationTime = DateTime::UtcNow();
        timer->Status = EnumTimerStatus::STARTED;
        persistToDisk();
    }
}

void TimerService::StopTimer(const std::string& id) {
    if (_timerMap.Contains(id)) {
        RemoveListener(id);
        RemoveTimer(id);
    }
}

void TimerService::persistToDisk() const {
    std::vector<TimerData> timers;
    // The whole map is written every time, so a change to one timer saves the current state of
    // all.
    for (const auto& [id, timer] : _timerMap) {
        timers.push_back(*timer);
    }
    QzServices::GetDB()->SetString(kStoreKey, timers.empty() ? "" : QzJson::Serialize(timers), true);
}

void TimerService::readFromDisk() {
    for (const TimerData& timer :
         QzJson::Deserialize<std::vector<TimerData>>(QzServices::GetDB()->GetString(kStoreKey))) {
        // A timer that is already in the map wins over a saved one with the same id.
        _timerMap.TryAdd(timer.ID, MakeShared<TimerData>(timer));
    }
}

// --- Listeners ---

bool TimerService::AddListener(const std::string& id, Callback callback) {
    const Shared<TimerData> timer = _timerMap.Get(id);
    if (!callback || !timer || timer->Status != EnumTimerStatus::STARTED) {
        return false;
    }
    _timerListenerList.push_back(MakeShared<TimerListener>(id, std::move(callback)));
    // Keeps the fraction, unlike GetTimer. With a duration of 10 and 2.5 seconds passed it starts
    // at 7.5; seven ticks bring it to 0.5, and the eighth expires it.
    timer->RemainingTime = timer->Duration - timer->TimeSinceUnlockStarted().TotalSeconds();
    StartTimeTracking();
    return true;
}

void TimerService::RemoveListener(const std::string& id) {
    std::erase_if(_timerListenerList, [&](const auto& listener) { return listener->TimerID == id; });
}

bool TimerService::HasListener(const std::string& id) const {
    return std::ranges::any_of(_timerListenerList, [&](const auto& listener) { return listener->TimerID == id; });
}

void TimerService::StartTimeTracking() {
    // One loop serves all listeners; a second one would make every timer run twice as fast.
    if (!m_loop.IsRunning()) {
        m_loop = Attachment::AttachCoroutine(UnscaledUpdateLoop(1));
    }
}

void TimerService::StopTimeTracking() {
    // The handle is emptied before the kill, so the next AddListener finds no running loop and
    // starts a new one.
    Attachment::KillCoroutine(std::exchange(m_loop, {}));
}

// After a long frame this catches up by one tick a frame.
Routine TimerService::UnscaledUpdateLoop(float interval) {
    for (float elapsed = 0;;) {
        if (elapsed > interval) {
            // The remainder is kept so that no time is lost: 3.4 seconds give three ticks over
            // three frames and leave 0.4, plus the length of those frames.
            elapsed -= interval;
            CountDown();
            // Asked after CountDown, which may have removed the last listener.
            _timerListenerList.empty() ? StopTimeTracking() : Report();
        }
        elapsed += Time::RealDelta();
        co_await WaitFrame();
    }
}

// Takes a second off every timer that is listened to, however many listeners it has.
void TimerService::CountDown() {
    engine::OrderedSet<std::string> counted;
    // Walks a copy, because a callback may add or remove listeners. The first test skips those
    // removed meanwhile, and the set stops a timer with two listeners from losing two seconds.
    for (const auto& listener : std::vector(_timerListenerList)) {
        if (!engine::Contains(_timerListenerList, listener) || !counted.Add(listener->TimerID)) {
            continue;
        }
        const Shared<TimerData> timer = _timerMap.Get(listener->TimerID);
        if (timer && timer->RemainingTime >= 1) {
            timer->RemainingTime -= 1;
            continue;
        }
        if (timer) {
            timer->RemainingTime = 0;
            // The new status is set and saved before the call, so the callback already finds the
            // timer expired. Only the first listener is told; the others of that timer are then
            // removed with it.
            timer->Status = EnumTimerStatus::EXPIRED;
            persistToDisk();
            Tell(listener->Callback, *timer);
        }
        RemoveListener(listener->TimerID);
    }
}

void TimerService::Report() {
    for (const auto& listener : std::vector(_timerListenerList)) {
        // Looked up for each listener in turn, since an earlier callback may have removed the
        // timer or this listener. Listeners added during the round wait for the next tick.
        const Shared<TimerData> timer = _timerMap.Get(listener->TimerID);
        if (timer && engine::Contains(_timerListenerList, listener)) {
            Tell(listener->Callback, *timer);
        }
    }
}

// --- The server's time ---

DateTime TimerService::UtcNow() const {
    return TimerSystem::ServerUtcNow().UtcDateTime();
}

bool TimerService::IsToday(const std::optional<TimeStamp>& stamp) const {
    // Compares calendar days, not a span of 24 hours: 23:59 and 00:01 UTC are two minutes apart
    // but on different days. No stamp gives false.
    return stamp && stamp->ConvertUtcTime().Date() == UtcNow().Date();
}

bool TimerService::isDirty() const {
    return !TimerSystem::IsGetServerUtcSuccess();
}

double TimerService::RemoteLastUpdatedTime() const {
    return static_cast<double>(TimerSystem::ServerUtcNow().ToUnixTimeSeconds());
}

double TimerService::RemoteLocalTimeDelta() const {
    // Both clocks are cut to whole seconds before the subtraction, so the result can be off by
    // almost a second: 1000.1 against 999.9 gives 1.
    return RemoteLastUpdatedTime() - static_cast<double>(DateTimeOffset::UtcNow().ToUnixTimeSeconds());
}

} // namespace Harrowick::Garden
