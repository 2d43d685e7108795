/*
 * Maps cell coordinates to the plane by a 2x2 matrix and adds a depth equal to the height.
 */
#include "camp/world/qz_isometric.h"

#include "engine/values/values.h"

QzIsometric::QzIsometric(float a, float b, float c, float d) : A(a), B(b), C(c), D(d) {
    // Shared by all instances, so building another transform replaces the value for those already
    // built.
    AD_minus_BC = A * D - B * C;
}

engine::Vector2 QzIsometric::GetPosition2D(engine::Vector2 point) const {
    return {A * point.x + B * point.y, C * point.x + D * point.y};
}

engine::Vector3 QzIsometric::GetPosition3D(engine::Vector2 point) const {
    const engine::Vector2 flat = GetPosition2D(point);
    return {flat.x, flat.y, flat.y};
}

std::string QzIsometric::ToString() const {
    return engine::Format("(A: {0}, B: {1}, C: {2}, D: {3})", engine::FloatText(A), engine::FloatText(B),
                          engine::FloatText(C), engine::FloatText(D));
}
