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

std::vector<std::function<void(Clock::time_point)>>& TheHelpers() {
    static auto& helpers = *new std::vector<std::function<void(Clock::time_point)>>;
    return helpers;
}

void RunWaitingWork(Waiting& waiting, Clock::duration left, Clock::time_point now) {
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

} // namespace

void WhenIdle(std::function<void()> work) {
    Waiting& waiting = TheWaiting();
    if (waiting.work.empty()) {
        waiting.since = Clock::now();
        waiting.mostLeft = Clock::duration::min();
    }
    waiting.work.push_back(std::move(work));
}

void HelpWhenIdle(std::function<void(Clock::time_point)> help) {
    TheHelpers().push_back(std::move(help));
}

void RunIdleWork(Clock::duration left, Clock::time_point now) {
    // By the clock itself, whatever `now` is taken to be.
    const Clock::time_point until = Clock::now() + left - kIdleHelpMargin;
    RunWaitingWork(TheWaiting(), left, now);
    // By index and by value, since a helper may bring in another.
    for (std::size_t i = 0; i < TheHelpers().size() && Clock::now() < until; ++i) {
        const std::function<void(Clock::time_point)> help = TheHelpers()[i];
        help(until);
    }
}

} // namespace engine
