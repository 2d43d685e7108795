#pragma once

#include "engine/prelude.h"
#include "match3/model/grid_geometry.h"

// Directions on the board are vectors: x is the column step, y the row step.
namespace match3 {

inline const Vector2 kNoStep{0, 0};
inline const Vector2 kStepUp{0, 1};
inline const Vector2 kStepDown{0, -1};
inline const Vector2 kStepLeft{-1, 0};
inline const Vector2 kStepRight{1, 0};

inline bool SameDirection(Vector2 a, Vector2 b) {
    const Vector2 difference = a - b;
    return glm::dot(difference, difference) < 1e-10f;
}

inline bool IsNoDirection(Vector2 direction) {
    return SameDirection(direction, kNoStep);
}

inline bool AreOpposite(Vector2 a, Vector2 b) {
    return glm::dot(a, b) == -1;
}

inline int RowStep(Vector2 direction) {
    return static_cast<int>(direction.y);
}

inline int ColStep(Vector2 direction) {
    return static_cast<int>(direction.x);
}

// The position one step along a direction.
inline GridPosition Step(GridPosition from, Vector2 direction) {
    return from.Add(RowStep(direction), ColStep(direction));
}

inline std::string DirectionText(Vector2 direction) {
    return fmt::format("({:.1f}, {:.1f})", direction.x, direction.y);
}

} // namespace match3
