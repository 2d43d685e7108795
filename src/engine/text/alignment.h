#pragma once

#include "engine/math/vector.h"

#include <string_view>

namespace engine {

// In a template: "top-left", "top", ..., "center", ..., "bottom-right".
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// Where the alignment lies in a unit square whose origin is its lower left corner.
Vector2 AlignmentPoint(Alignment alignment);

void ParseField(std::string_view text, Alignment& value);

} // namespace engine
