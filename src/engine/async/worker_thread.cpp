#include "engine/async/worker_thread.h"

#include "engine/async/job_queue.h"
#include "engine/system/application.h"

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
        // Comes after every job already posted.
        m_jobs.Stop();
        m_thread.join();
    }

    void Post(std::function<void()> job) { m_jobs.Post(std::move(job)); }

private:
    void Work() {
        // The thread's own priority; a failure leaves it at the game's.
        (void)setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kNiceness);
        Application::MakeRoomInThreadHeap();
        m_jobs.Work();
    }

    JobQueue m_jobs;
    std::thread m_thread; // last, so that it starts with the jobs there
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
