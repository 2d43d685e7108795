#pragma once

#include <functional>

namespace engine {

// Runs `then` at the end of the first frame that leaves nothing torn down still to free and no teardown on its way,
// this one included: a scene's teardown goes and is freed a share a frame, so what waits for its memory to be gone
// waits for this.
void WhenAllFreed(std::function<void()> then);

// Leaves what is due to be freed at the end of this frame to the next one, for a frame that does much work of its
// own in a set place, as one that builds a whole match-3 board as the garden's objects are freed behind it.
void HoldFreeingThisFrame();

} // namespace engine
