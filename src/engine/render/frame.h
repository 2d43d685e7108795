#pragma once

namespace engine {

class DrawList;

// Fills `list` with what the cameras see now, followed by the overlays.
void RecordFrame(DrawList& list);

// Whether a frame that takes its list again also draws the renderers that tell that they draw as they did, and logs an
// error for one that does not, which has missed a change: on in builds with assertions, so that every play script
// checks what the renderers tell.
void SetCheckingDrawnVersions(bool checking);

} // namespace engine
