#pragma once

namespace engine {

class DrawList;

// Fills `list` with what the cameras see now, followed by the overlays.
void RecordFrame(DrawList& list);

} // namespace engine
