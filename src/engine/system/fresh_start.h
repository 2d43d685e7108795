#pragma once

#include <functional>

namespace engine {

// What a process keeps from first use to its end: the scenes and the objects kept across them, the waits, the clocks,
// the chosen folders and the systems of which there is one. A program that runs one game after another in a process,
// as the test program does, begins each afresh here, so that none finds what one before it left behind.
class FreshStart {
public:
    // Destroys every object at once and forgets what was registered, the latest first.
    static void Begin();
    // Registers state kept outside the scenes: `forget` runs at every fresh start from now on. It returns true, so that
    // a static can register once: `static const bool registered = FreshStart::OnEach(...)`.
    static bool OnEach(std::function<void()> forget);
};

} // namespace engine
