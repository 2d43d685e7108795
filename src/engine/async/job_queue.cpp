/*
 * Threads in Work sleep on a semaphore that Post and Stop release, and take jobs from a queue
 * behind a mutex.
 */
#include "engine/async/job_queue.h"

#include "engine/async/at_work.h"

#include <utility>

namespace engine {

void JobQueue::Post(std::function<void()> job) {
    {
        const std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::move(job));
    }
    m_wake.release();
}

void JobQueue::Work() {
    for (;;) {
        m_wake.acquire();
        std::unique_lock lock(m_mutex);
        // Post adds its job before it releases, so an empty queue means a count from Stop.
        if (m_jobs.empty())
            return;
        std::function<void()> job = std::move(m_jobs.front());
        m_jobs.pop_front();
        lock.unlock();
        const AtWork working;
        job();
    }
}

void JobQueue::Stop(std::ptrdiff_t threads) {
    if (threads > 0)
        m_wake.release(threads);
}

} // namespace engine
