#pragma once

#include "engine/prelude.h"
#include "match3/model/grid_geometry.h"

// What the pieces that fly across the board to another piece have in common.
namespace match3 {

class Element;

// `shortest` to a neighbour, and `longest` from some eleven cells on.
float FlightSeconds(GridPosition from, GridPosition to, float shortest, float longest);

// Lifts the view over the board and flies it from its cell to a point in board space.
void FlyAcrossBoard(const Ref<Element>& view, Vector2 target, float seconds, std::string_view curve, int sortingOrder,
                    std::function<void()> landed = {});

// Gives the view a trail of sparks for that long.
Ref<SceneObject> AttachKeyTrail(const Ref<Element>& view, float seconds);
// Lets the trail die down where it is, if the view still carries it.
void DetachTrail(const Ref<SceneObject>& trail, const Ref<Element>& view);

// Puts a view that has flown back among the pieces.
void RestoreSorting(const Ref<Element>& view);

} // namespace match3
