#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <semaphore>

namespace engine {

// The jobs of one or more lasting threads, taken in the order that they were handed out: each thread runs `Work`,
// which does one job after another and returns once `Stop` is called and no job is left. What the threads do before
// and after is theirs.
class JobQueue {
public:
    void Post(std::function<void()> job);
    // Does jobs until a stop finds none left. A job counts as this thread's work (AtWork) while it runs, and lets go
    // of what it holds here, on this thread.
    void Work();
    // Ends `threads` of those in Work, each once every job handed out before it is taken.
    void Stop(std::ptrdiff_t threads = 1);

private:
    std::mutex m_mutex;
    // One for each job handed out, and one for each thread to stop. A semaphore rather than a condition, whose signal
    // may wait for a waiter that a busy processor keeps from running: the game's thread hands out jobs in its frames.
    std::counting_semaphore<> m_wake{0};
    std::deque<std::function<void()>> m_jobs;
};

} // namespace engine
