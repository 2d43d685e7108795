#pragma once

namespace engine {

// Whether a frame is under way and its end, where `WaitEndOfFrame` ends, is still to come: not between frames, nor
// once the frame has come to its end, when such a wait would end at the end of the next.
bool IsEndOfFrameAhead();

} // namespace engine
