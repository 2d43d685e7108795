#include "engine/system/idle_work.h"

#include <utility>
#include <vector>

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

struct Waiting {
    std::vector<std::function<void()>> work;
    // Since the oldest of it was asked for, and the most room that a frame has left since.
    Clock::time_point since;
    Clock::duration mostLeft = Clock::duration::min();
};

Waiting& TheWaiting() {
    static auto& waiting = *new Waiting;
    return waiting;
}

bool IsDue(const Waiting& waiting, Clock::duration left, Clock::time_point now) {
    if (left >= kIdleRoom)
        return true;
    const Clock::duration waited = now - waiting.since;
    return (waited >= kLongestIdleWait && left >= waiting.mostLeft) || waited >= 2 * kLongestIdleWait;
}

} // namespace

void WhenIdle(std::function<void()> work) {
    Waiting& waiting = TheWaiting();
    if (waiting.work.empty()) {
        waiting.since = Clock::now();
        waiting.mostLeft = Clock::duration::min();
    }
    waiting.work.push_back(std::move(work));
}

void RunIdleWork(Clock::duration left, Clock::time_point now) {
    Waiting& waiting = TheWaiting();
    if (waiting.work.empty())
        return;
    if (!IsDue(waiting, left, now)) {
        if (now - waiting.since < kLongestIdleWait)
            waiting.mostLeft = std::max(waiting.mostLeft, left);
        return;
    }
    // By value: a piece of work may ask for more, which waits for the next frame's idle time.
    for (const std::function<void()>& work : std::exchange(waiting.work, {}))
        work();
}

} // namespace engine
