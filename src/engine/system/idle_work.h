#pragma once

#include <chrono>
#include <functional>

namespace engine {

// Work that no frame should wait for or be slowed by: the main loop does it in the time that it would otherwise sleep
// until the next frame is due, after a frame that leaves at least kIdleRoom of it, so that work of a few milliseconds
// still ends before the next frame begins. It runs on the main thread, which therefore never waits on it.
constexpr std::chrono::milliseconds kIdleRoom{8};

// `work` runs once, after the first frame that leaves room, in the order given.
void WhenIdle(std::function<void()> work);
// For a main loop, between frames: does what waits if `left` before the next frame is at least kIdleRoom.
void RunIdleWork(std::chrono::steady_clock::duration left);

} // namespace engine
