#pragma once

#include <functional>
#include <future>
#include <memory>

namespace engine {

// A thread of its own for the rest of the run, started with its first job, that runs the jobs it is given one at a
// time in their order. It runs at a lower priority than the game's thread, so that where the two share a core, the
// frame comes first and the job takes what the frame leaves. A process forked from this one starts a thread of its own.
class WorkerThread {
public:
    WorkerThread();
    // Finishes the jobs that it was given first.
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    // Throws std::system_error when no thread can be had.
    template <class Result>
    std::future<Result> Run(std::function<Result()> job) {
        auto task = std::make_shared<std::packaged_task<Result()>>(std::move(job));
        std::future<Result> result = task->get_future();
        Post([task] { (*task)(); });
        return result;
    }

private:
    class Thread;

    void Post(std::function<void()> job);

    std::unique_ptr<Thread> m_thread;
    int m_process = 0; // the process whose thread it is
};

} // namespace engine
