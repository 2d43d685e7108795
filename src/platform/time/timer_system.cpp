/*
 * Runs timers, once-a-second events and the change of day on the time that ServerClock gives. New
 * timers wait in waitToAddDict, running ones live in timerDict, and removals gather in
 * waitToCleanList. LateUpdate works through the three each frame, so that callbacks can add and
 * remove timers without changing the map being walked. The timer collections are static, while the
 * day and the tick counters belong to the one component that Instance creates.
 */
#include "platform/time/timer_system.h"

#include "platform/common/singleton.h"
#include "platform/time/server_clock.h"

using engine::DateTimeOffset;

namespace Qelm::Timer {
void TimerBase::OnFinish() {
    if (finishCB)
        finishCB();
}

bool Timer_DeadTime::IsFinish() const {
    // Until the server's time is known this compares with the device's, so a timer can finish by
    // the device's clock.
    return TimerSystem::ServerUtcNow() >= DeadTime;
}

Ref<TimerSystem> TimerSystem::Instance() {
    // Once the component has been destroyed no other is created, so a late call during shutdown
    // does not bring it back.
    if (!_instance && !_isApplicationQuit) {
        _instance = CreatePersistentObject("TimerSystem")->AddComponent<TimerSystem>();
        _instance->NoteDate();
    } else if (_instance && std::exchange(_instance->forgotten, false)) {
        _instance->NoteDate();
    }
    return _instance;
}

void TimerSystem::InitSystem() {
    const Ref<TimerSystem> system = Instance();
    // A repeated call returns early only when the time is known; otherwise it asks again.
    if (std::exchange(system->isInit, true) && IsGetServerUtcSuccess())
        return;
    system->NoteDate();
    // Noting the date again when the server's time arrives keeps the step from the device's date
    // to the server's from counting as a new day.
    TryExcuteWithServerUtc(Bind(system.Get(), &TimerSystem::NoteDate));
}

DateTimeOffset TimerSystem::ServerUtcNow() {
    return ServerClock::Instance().Now();
}

bool TimerSystem::IsGetServerUtcSuccess() {
    return ServerClock::Instance().IsKnown();
}

void TimerSystem::TryExcuteWithServerUtc(Callback successedCB, Callback failedCB) {
    ServerClock::Instance().WhenKnown(std::move(successedCB), std::move(failedCB));
}

Shared<Timer_DeadTime> TimerSystem::AddTimer(DateTimeOffset deadTime, Callback finishCB) {
    const auto timer = MakeShared<Timer_DeadTime>(deadTime);
    Schedule(timer, std::move(finishCB));
    return timer;
}

Shared<Timer_CountDown> TimerSystem::AddTimer(float interval, Callback finishCB) {
    const auto timer = MakeShared<Timer_CountDown>(interval);
    Schedule(timer, std::move(finishCB));
    return timer;
}

bool TimerSystem::RemoveTimer(const std::string& timerID) {
    // A timer that has not started can go at once, since ProcessTimers does not walk this map
    // while callbacks run.
    if (waitToAddDict.Remove(timerID))
        return true;
    if (!timerDict.Contains(timerID))
        return false;
    // Only marked, because the call may come from a callback inside the walk over timerDict.
    // CleanTimers takes it out later, and until then its update can still run.
    waitToCleanList.push_back(timerID);
    return true;
}

bool TimerSystem::RemoveTimer(const Shared<TimerBase>& timer) {
    return timer && !timer->IsFinish() && RemoveTimer(timer->TimerID);
}

void TimerSystem::RemoveAllTimer() {
    for (const auto& [id, timer] : timerDict)
        waitToCleanList.push_back(id);
}

void TimerSystem::Forget() {
    if (!_instance)
        return;
    _instance->updatePerSecTimer = _instance->fixedUpdatePerSecTimer = _instance->lateUpdatePerSecTimer = 0;
    _instance->isInit = false;
    // The day is not read here but at the next Instance call, which sees this mark.
    _instance->forgotten = true;
}

void TimerSystem::Update() {
    if (Time::SecondPassed(updatePerSecTimer))
        OnUpdatePerSecond.Raise();
}

void TimerSystem::FixedUpdate() {
    if (Time::SecondPassed(fixedUpdatePerSecTimer))
        OnFixedUpdatePerSecond.Raise();
}

void TimerSystem::LateUpdate() {
    // Timers run every frame, ahead of the once-a-second check, because countdowns subtract the
    // time of each frame.
    ProcessTimers();
    if (!Time::SecondPassed(lateUpdatePerSecTimer))
        return;
    OnLateUpdatePerSecond.Raise();
    // A day turns on one clock: once the server's time has been forgotten, as at a new start, the date is read afresh.
    // The server's time that comes in place of the device's is read afresh by the start's own ask for it; one that
    // comes later, with another date, turns the day, so that what read the device's date reads the server's.
    if (initDateClock != DateClock()) {
        NoteDate();
    } else if (ServerUtcNow().Date() != initDate) {
        // Any difference counts, including a date that moves back. Listeners run before the new
        // date is noted.
        RefreshOnNextDay.Raise();
        NoteDate();
    }
}

void TimerSystem::NoteDate() {
    // The date and the start of the clock it was read on must be set together, since LateUpdate
    // compares dates only within one start.
    initDate = ServerUtcNow().Date();
    initDateClock = DateClock();
}

unsigned TimerSystem::DateClock() {
    return ServerClock::Instance().Starts();
}

void TimerSystem::Schedule(const Shared<TimerBase>& timer, Callback finishCB) {
    // Makes sure that the component exists, as its LateUpdate is what runs the timers.
    Instance();
    timer->TimerID = GenerateUniqueID();
    timer->finishCB = std::move(finishCB);
    waitToAddDict.Set(timer->TimerID, timer);
}

std::string TimerSystem::GenerateUniqueID() {
    if (uniqueIDAdd == UINT32_MAX)
        uniqueIDAdd = 0;
    // The counter separates timers made within one tick: ticks 500 with counts 7 and 8 give "5007"
    // and "5008". It restarts before it can overflow.
    return fmt::format("{}{}", UtcNow().Ticks(), ++uniqueIDAdd);
}

void TimerSystem::ProcessTimers() {
    CleanTimers();
    for (const auto& [id, timer] : timerDict) {
        // Starts as false, so a timer whose update breaks off before the finish check is removed
        // and not run every frame.
        bool isRunning = false;
        engine::RunContained("a timer", [&] {
            timer->OnUpdate(Time::Delta());
            isRunning = !timer->IsFinish();
            if (!isRunning)
                timer->OnFinish();
        });
        if (!isRunning)
            waitToCleanList.push_back(id);
    }
    // Finished timers leave before the next frame, so none finishes twice.
    CleanTimers();

    // Moved in after the walk, so a timer added this frame first counts down with the next frame's
    // time.
    for (const auto& [id, timer] : waitToAddDict)
        timerDict.Set(id, timer);
    if (!waitToAddDict.IsEmpty())
        waitToAddDict.Clear();
}

void TimerSystem::CleanTimers() {
    // An id marked twice is harmless here, as removal goes by key.
    for (const std::string& id : std::exchange(waitToCleanList, {}))
        timerDict.Remove(id);
}

} // namespace Qelm::Timer
