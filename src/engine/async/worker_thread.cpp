#include "engine/async/worker_thread.h"

#include "engine/system/application.h"

#include <condition_variable>
#include <deque>
#include <mutex>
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
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_one();
        m_thread.join();
    }

    void Post(std::function<void()> job) {
        {
            const std::lock_guard lock(m_mutex);
            m_jobs.push_back(std::move(job));
        }
        m_wake.notify_one();
    }

private:
    void Work() {
        // The thread's own priority; a failure leaves it at the game's.
        (void)setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kNiceness);
        Application::MakeRoomInThreadHeap();
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return !m_jobs.empty() || m_stopping; });
            if (m_jobs.empty())
                return;
            std::function<void()> job = std::move(m_jobs.front());
            m_jobs.pop_front();
            lock.unlock();
            // A job lets go of what it holds here, on this thread.
            job();
            job = nullptr;
            lock.lock();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_jobs;
    bool m_stopping = false;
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
