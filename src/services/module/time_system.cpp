/*
 * Steps timers in FixedUpdate and moves them through three static containers. AddTimer puts a
 * timer into waitToAddDict, the end of a step moves it to timerDict, and the ids in
 * waitToCleanList are erased from timerDict once the timers have been stepped. RemoveTimer is the
 * exception and erases at once, which is why Step looks a timer up before it uses it. The
 * questions about time are passed on to TimerSystem.
 */
#include "services/module/time_system.h"

#include "platform/time/timer_system.h"

namespace ZarizIveva {

TimerBase::TimerBase(std::function<void(float)> update, std::function<void()> finish)
    : TimerID(TimeSystem::GenerateUniqueID()), updateCB(std::move(update)), finishCB(std::move(finish)) {}

void TimerBase::OnUpdate(float step) {
    if (updateCB) {
        updateCB(step);
    }
}

void TimerBase::OnFinish() {
    if (finishCB) {
        finishCB();
    }
}

bool Timer_DeadTime::IsFinish() const {
    // This is the server's time despite the method's name. A deadline that has already passed
    // still gets one update, then finishes in the timer's first active step.
    return TimeSystem::ClientDateTimeOffsetUtcNow() >= DeadTime;
}

Ref<TimeSystem> TimeSystem::Instance() {
    // OnDestroyed sets s_isQuitting; without it a late AddTimer would create a new object during
    // shutdown.
    if (!s_instance && !s_isQuitting) {
        const auto object = SceneObject::Create("TimeSystem");
        object->KeepAcrossScenes();
        s_instance = object->AddComponent<TimeSystem>();
    }
    return s_instance;
}

Shared<Timer_DeadTime> TimeSystem::AddTimer(engine::DateTimeOffset deadTime, std::function<void(float)> updateCB,
                                            std::function<void()> finishCB) {
    // Called for its effect: without the object no FixedUpdate would run, though the containers
    // are static and take the timer anyway.
    Instance();
    auto timer = MakeShared<Timer_DeadTime>(deadTime, std::move(updateCB), std::move(finishCB));
    waitToAddDict.Set(timer->TimerID, timer);
    return timer;
}

bool TimeSystem::RemoveTimer(const std::string& timerID) {
    return timerDict.Remove(timerID) || waitToAddDict.Remove(timerID);
}

bool TimeSystem::RemoveTimer(const Shared<TimerBase>& timer) {
    return timer && RemoveTimer(timer->TimerID);
}

void TimeSystem::ClearAllTimer() {
    // Timers that still wait in waitToAddDict are not marked and become active as usual.
    for (const auto& [id, timer] : timerDict) {
        engine::AddUnique(waitToCleanList, id);
    }
}

std::string TimeSystem::GenerateUniqueID() {
    // The counter keeps apart the ids made within one tick. After UINT32_MAX it goes on at 1.
    uniqueIDAdd = uniqueIDAdd == UINT32_MAX ? 1 : uniqueIDAdd + 1;
    return std::to_string(ServerUtcNow().Ticks()) + std::to_string(uniqueIDAdd);
}

engine::DateTimeOffset TimeSystem::ServerDateTimeOffsetNow() {
    return TimerSystem::ServerUtcNow();
}

bool TimeSystem::IsGetServerSuccess() {
    return TimerSystem::IsGetServerUtcSuccess();
}

void TimeSystem::TryExecuteWithServerTime(std::function<void()> callback, std::function<void()> failCallback) {
    TimerSystem::TryExcuteWithServerUtc(std::move(callback), std::move(failCallback));
}

void TimeSystem::FixedUpdate() {
    for (const Shared<TimerBase>& timer : timerDict.Values()) {
        Step(timer);
    }
    // Finished and cleared timers leave before the waiting ones come in; exchange leaves each
    // container empty for the next step.
    for (const std::string& id : std::exchange(waitToCleanList, {})) {
        timerDict.Remove(id);
    }
    for (const auto& [id, timer] : std::exchange(waitToAddDict, {})) {
        timerDict.Set(id, timer);
    }
}

// Any callback may remove any timer, its own included.
void TimeSystem::Step(const Shared<TimerBase>& timer) {
    if (timerDict.Contains(timer->TimerID)) {
        engine::RunContained("a timer's update", [&] { timer->OnUpdate(Time::Delta()); });
    }
    // Looked up again because the update may just have removed the timer, and a removed timer gets
    // no finish call.
    if (timerDict.Contains(timer->TimerID) && timer->IsFinish()) {
        engine::RunContained("a timer's finish", [&] { timer->OnFinish(); });
        // FixedUpdate erases the id at the end of this same step, so the next step does not finish
        // the timer again.
        waitToCleanList.push_back(timer->TimerID);
    }
}

} // namespace ZarizIveva
