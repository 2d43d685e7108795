/*
 * Keeps how a task ended and resumes those who wait for it, and builds on that the waits for all
 * or for the first of several tasks.
 */
#include "engine/async/task.h"

namespace engine {
namespace detail {

Outcome::~Outcome() {
    if (m_error && !m_errorSeen)
        LogException(m_error, m_place);
}

void Outcome::Await(Continuation waiter) {
    if (!m_abandoned)
        m_waiters.push_back(std::move(waiter));
}

void Outcome::Rethrow() {
    m_errorSeen = true;
    if (m_error)
        std::rethrow_exception(m_error);
}

void Outcome::Fail(std::exception_ptr error, const char* place) {
    m_error = std::move(error);
    m_place = place;
}

void Outcome::Finish() {
    // Set before the waiters go on, so that they find the task done.
    m_done = true;
    for (Continuation& waiter : std::exchange(m_waiters, {}))
        waiter.Resume();
}

void Outcome::Abandon() {
    m_abandoned = true;
    const auto dropped = std::exchange(m_waiters, {});
}

} // namespace detail

namespace {

Task<> ReportEnd(Task<> task, size_t index, TaskSource<size_t> first) {
    try {
        co_await task;
    } catch (...) {
        // An end after the first cannot go into `first`, so the error stays with this task, whose
        // outcome logs it.
        if (first.IsDone())
            throw;
        first.SetException(std::current_exception());
    }
    first.SetResult(index);
}

} // namespace

Task<> WhenAll(std::vector<Task<>> tasks) {
    std::exception_ptr firstError;
    // The tasks are running already, so awaiting them in turn delays none. The error kept is the
    // first in list order, not in time.
    for (const Task<>& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            if (!firstError)
                firstError = std::current_exception();
        }
    }
    if (firstError)
        std::rethrow_exception(firstError);
}

Task<size_t> WhenAny(std::vector<Task<>> tasks) {
    const TaskSource<size_t> first;
    for (size_t index = 0; index < tasks.size(); ++index)
        ReportEnd(tasks[index], index, first);
    return first.GetTask();
}

} // namespace engine
