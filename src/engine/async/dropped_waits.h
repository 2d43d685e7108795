#pragma once

namespace engine {

// Frees every coroutine that waits on a `Wait`, without going on: for a fresh start, while everything that they may
// touch on their way out is still there.
void DropAllWaits();

} // namespace engine
