#pragma once

#include "engine/prelude.h"

namespace host {

// Shows a card of the host's that has just been made over the game once its pictures are read, a frame or a few
// later, as a phone's own sheets take a moment to rise: what it holds is hidden until then, and its pictures are read
// on workers meanwhile, so that the frame that first shows it need not read them itself. The card itself, what it
// hears and its dim (its part named "Dim") are there at once, so that no tap meanwhile reaches the game under it.
Task<> ShowOnceRead(Ref<SceneObject> card);

} // namespace host
