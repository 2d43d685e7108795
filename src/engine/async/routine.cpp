/*
 * Runs a routine and those it awaits as one run: Enter passes control into an awaited routine,
 * Ending passes it back to the caller, and Step ends the run once it was stopped or its outermost
 * frame is done. Stop, Step and End share `m_stopped` and `m_stepping`, which keep a frame from
 * being destroyed while it runs.
 */
#include "engine/async/routine.h"

#include "engine/async/wait.h"

namespace engine {
namespace {

// Holds its own copy of the source, so that the waiters are not dropped when the run is freed
// before the next frame.
Task<> FinishNextFrame(TaskSource<> source) {
    co_await WaitFrame();
    source.SetResult();
}

} // namespace

// The old frame leaves with `taken`, destroyed only after this routine holds the new one.
Routine& Routine::operator=(Routine&& other) noexcept {
    Routine taken(std::move(other));
    std::swap(m_frame, taken.m_frame);
    std::swap(m_promise, taken.m_promise);
    return *this;
}

Routine::~Routine() {
    if (m_frame)
        m_frame.destroy();
}

std::coroutine_handle<> Routine::Enter(std::coroutine_handle<> caller, detail::RoutinePromise& callerPromise) {
    // A routine that stopped itself gets no further than this await; it stays suspended until Step
    // ends the run.
    if (!callerPromise.run->IsRunning())
        return std::noop_coroutine();
    m_promise->run = callerPromise.run;
    m_promise->caller = caller;
    m_promise->callerPromise = &callerPromise;
    return m_frame;
}

void Routine::await_resume() const {
    if (m_frame && m_promise->error)
        std::rethrow_exception(m_promise->error);
}

namespace detail {

std::coroutine_handle<> RoutinePromise::Ending::await_suspend(std::coroutine_handle<>) noexcept {
    if (promise.caller && promise.callerPromise->HasLostOwner())
        promise.run->Stop();
    return promise.caller && promise.run->IsRunning() ? promise.caller : std::noop_coroutine();
}

void RoutineRun::Start() {
    if (!m_routine.m_frame)
        return Stop();
    m_routine.m_promise->run = this;
    Step(m_routine.m_frame);
}

void RoutineRun::Step(std::coroutine_handle<> frame) {
    m_stepping = true;
    frame.resume();
    m_stepping = false;
    // `frame` may be an inner routine's; the run is done only when its outermost one is.
    if (m_stopped || m_routine.m_frame.done())
        End();
}

void RoutineRun::Stop() {
    // During a step only the mark is set, and Step calls End once the frame has suspended.
    if (std::exchange(m_stopped, true) || m_stepping)
        return;
    End();
}

Task<> RoutineRun::Ended() {
    if (m_stopped)
        return {};
    if (!m_ended)
        m_ended.emplace();
    return m_ended->GetTask();
}

void RoutineRun::End() {
    m_stopped = true;
    // Must be read before the routine is let go below, which destroys the frame and its promise.
    const bool finished = m_routine.m_frame && m_routine.m_frame.done();
    if (finished && m_routine.m_promise->error)
        LogException(m_routine.m_promise->error, m_routine.m_promise->place);
    m_routine = {};
    if (!m_ended)
        return;
    // A stop can come from anywhere, even the middle of a destruction, so its waiters go on at a quieter moment.
    if (finished) {
        m_ended->SetResult();
    } else {
        FinishNextFrame(*m_ended);
    }
}

} // namespace detail

bool RoutineHandle::IsRunning() const {
    const auto run = m_run.lock();
    return run && run->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto run = m_run.lock())
        run->Stop();
}

Task<> RoutineHandle::Ended() const {
    const auto run = m_run.lock();
    return run ? run->Ended() : Task<>();
}

} // namespace engine
