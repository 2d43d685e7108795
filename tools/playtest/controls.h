#pragma once

#include "playtest/script.h"

namespace playtest {

using Objects = std::vector<Ref<SceneObject>>;

// The active objects that a path names. "Shop/Close" is every Close at any depth below a Shop, and "Cell#2" the second
// Cell in the order of the tree. A copy's name also matches without its "(Clone)".
Objects FindControls(std::string_view path);

// A screen point at which a tap reaches the object. Empty when it is off the screen or something else is on top.
std::optional<Vector2> ReachablePoint(const Ref<SceneObject>& object);

// Why a tap cannot reach the object: off the screen, covered by what (its path), or taking no taps.
std::string WhyUnreachable(const Ref<SceneObject>& object);

// The point of the one candidate that a tap can reach. Fails the script, saying why, for none or several.
Vector2 PointOfControl(const Objects& candidates, std::string_view description);

} // namespace playtest
