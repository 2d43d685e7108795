#include "engine/async/worker_thread.h"

#include "engine/async/at_work.h"
#include "engine/system/application.h"

#include <deque>
#include <mutex>
#include <semaphore>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

namespace engine {
namespace {

// Some way below the game's thread: enough that a frame is seldom held up by a job on its core, and not so far that a
// busy machine starves the job.
constexpr int kNiceness = 5;

} // namespace

class WorkerThread::Thread {
public:
    Thread() : m_thread([this] { Work(); }) {}
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;
    ~Thread() {
        // Comes after every job already posted, and finds none left.
        m_wake.release();
        m_thread.join();
    }

    void Post(std::function<void()> job) {
        {
            const std::lock_guard lock(m_mutex);
            m_jobs.push_back(std::move(job));
        }
        m_wake.release();
    }

private:
    void Work() {
        // The thread's own priority; a failure leaves it at the game's.
        (void)setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kNiceness);
        Application::MakeRoomInThreadHeap();
        for (;;) {
            m_wake.acquire();
            std::unique_lock lock(m_mutex);
            if (m_jobs.empty())
                return;
            std::function<void()> job = std::move(m_jobs.front());
            m_jobs.pop_front();
            lock.unlock();
            const AtWork working;
            // A job lets go of what it holds here, on this thread.
            job();
        }
    }

    std::mutex m_mutex;
    // One for each job posted, and one to stop. A semaphore rather than a condition, whose signal may wait for a
    // waiter that a busy processor keeps from running: the game's thread posts jobs in its frames.
    std::counting_semaphore<> m_wake{0};
    std::deque<std::function<void()>> m_jobs;
    std::thread m_thread;
};

WorkerThread::WorkerThread() = default;

WorkerThread::~WorkerThread() {
    if (m_thread && m_process != getpid())
        (void)m_thread.release();
}

void WorkerThread::Post(std::function<void()> job) {
    // A forked process has none of its parent's threads, and the lock may have been held as it forked.
    if (m_thread && m_process != getpid())
        (void)m_thread.release();
    if (!m_thread) {
        m_thread = std::make_unique<Thread>();
        m_process = getpid();
    }
    m_thread->Post(std::move(job));
}

} // namespace engine
