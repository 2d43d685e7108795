#pragma once

#include "engine/prelude.h"

// The steps that the creation operations of `AssetUtility` share.
namespace match3 {

// As the template has it. Throws TemplateError when there is none.
Ref<SceneObject> MakeCopy(std::string_view path);
// Named, opaque, upright, at rest and at the origin, whatever its last user left on it.
Ref<SceneObject> MakeVisual(std::string_view path, std::string name, float scale = 1);
// A new holder at `place`, with the visual as its child.
Ref<SceneObject> Wrap(std::string name, const Ref<SceneObject>& visual, Vector2 place = Vector2(0));

} // namespace match3
