#pragma once

#include <chrono>
#include <functional>

namespace engine {

// Work that no frame should wait for or be slowed by: the main loop does it in the time that it would otherwise sleep
// until the next frame is due, after a frame that leaves at least kIdleRoom of it, so that work of a few milliseconds
// still ends before the next frame begins. It runs on the main thread, which therefore never waits on it.
constexpr std::chrono::milliseconds kIdleRoom{8};
// On a device where no frame leaves that room, work that has waited this long runs after the first frame that leaves
// as much as the roomiest of those seconds did, and at twice as long after the next frame, whatever it leaves.
constexpr std::chrono::seconds kLongestIdleWait{5};

// `work` runs once, after the first frame that leaves room, in the order given.
void WhenIdle(std::function<void()> work);
// For a main loop, between frames: does what waits if `left` before the next frame is at least kIdleRoom, or if it has
// waited too long for that.
void RunIdleWork(std::chrono::steady_clock::duration left,
                 std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now());

} // namespace engine
