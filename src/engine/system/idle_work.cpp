#include "engine/system/idle_work.h"

#include <utility>
#include <vector>

namespace engine {
namespace {

std::vector<std::function<void()>>& Waiting() {
    static auto& waiting = *new std::vector<std::function<void()>>;
    return waiting;
}

} // namespace

void WhenIdle(std::function<void()> work) {
    Waiting().push_back(std::move(work));
}

void RunIdleWork(std::chrono::steady_clock::duration left) {
    if (left < kIdleRoom || Waiting().empty())
        return;
    // By value: a piece of work may ask for more, which waits for the next frame's idle time.
    for (const std::function<void()>& work : std::exchange(Waiting(), {}))
        work();
}

} // namespace engine
