#pragma once

#include "engine/scene/scene_object.h"

#include <functional>

namespace engine {

// Turns the layout below `root` left for right, as a right-to-left reader expects it: every rectangle and position
// swaps sides within its parent, rows and grids run from the right, texts aligned to one side move to the other, and
// bars fill from the other end. Pictures keep their look, and `root` itself stays where it is. A part for which
// `ownMirror` holds swaps sides but is not entered: it turns its own parts.
void MirrorBelow(SceneObject& root, const std::function<bool(const SceneObject&)>& ownMirror = {});

} // namespace engine
