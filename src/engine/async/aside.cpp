#include "engine/async/aside.h"

#include "engine/async/job_queue.h"
#include "engine/system/application.h"

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <pthread.h>
#include <system_error>
#include <thread>
#include <vector>

namespace engine {
namespace {

// Enough for the jobs that a change of scene hands out together (the tables made into rows, the configuration, a
// level's records and goals, the trade ship's and the quests' texts, a glyph sheet) to be done side by side, the
// short ones not long behind the long ones; each more would hold a heap of its own for the run.
constexpr int kThreads = 4;

class Pool {
public:
    bool Post(std::function<void()> job) {
        const std::lock_guard lock(m_mutex);
        if (m_stopping)
            return false;
        if (m_threads.empty() && !Start(true))
            return false;
        m_jobs.Post(std::move(job));
        return true;
    }

    // Does the jobs handed out, then ends the threads.
    void Finish() {
        std::vector<std::thread> threads;
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
            threads = std::move(m_threads);
        }
        // One for each thread, after every job already handed out.
        m_jobs.Stop(static_cast<std::ptrdiff_t>(threads.size()));
        for (std::thread& thread : threads)
            thread.join();
    }

private:
    // Under m_mutex.
    bool Start(bool first) {
        try {
            m_threads.emplace_back([this, first] { Work(first); });
            return true;
        } catch (const std::system_error&) {
            return false;
        }
    }

    void Work(bool first) {
        if (first) {
            const std::lock_guard lock(m_mutex);
            while (!m_stopping && static_cast<int>(m_threads.size()) < kThreads && Start(false)) {
            }
        }
        Application::MakeRoomInThreadHeap();
        m_jobs.Work();
    }

    std::mutex m_mutex;
    JobQueue m_jobs;
    std::vector<std::thread> m_threads; // each started once; none ends before Finish
    bool m_stopping = false;
};

// Never destroyed: a job may be handed out as the program ends, after the pool has finished, and is then done when its
// result is asked for. The handler at exit is for a program that ends without FinishWorkAside. A forked process has
// none of its parent's threads, and a lock may have been held as it forked: it starts a pool of its own, and leaves its
// parent's be.
std::atomic<Pool*> current = nullptr;

Pool& Current() {
    static const bool made = [] {
        current = new Pool;
        pthread_atfork(nullptr, nullptr, [] { current = new Pool; });
        std::atexit([] { current.load()->Finish(); });
        return true;
    }();
    (void)made;
    return *current.load();
}

} // namespace

bool PostAside(std::function<void()> job) {
    return Current().Post(std::move(job));
}

void FinishWorkAside() {
    if (Pool* pool = current.load())
        pool->Finish();
}

} // namespace engine
