#pragma once

#include "engine/prelude.h"

namespace match3 {

// Fades what strays past the board's outline.
class EdgeFade {
public:
    // The fade begins half a cell inside the outline, and ends `overhang` cells outside it.
    explicit EdgeFade(float overhang);
    EdgeFade(const Rect& border, float boardScale, float overhang);

    float AlphaAt(Vector2 worldPosition) const;

private:
    Vector2 m_centre;
    Vector2 m_innerReach;
    float m_band;
};

} // namespace match3
