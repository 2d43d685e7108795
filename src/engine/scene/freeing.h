#pragma once

#include <functional>

namespace engine {

// Runs `then` at the end of the first frame that leaves nothing torn down still to free and no teardown on its way,
// this one included: a scene's teardown goes and is freed a share a frame, so what waits for its memory to be gone
// waits for this.
void WhenAllFreed(std::function<void()> then);

} // namespace engine
