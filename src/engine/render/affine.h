#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/math/rect.h"

namespace engine {

// A transform of the plane: what is left of a 3D transform once it is seen by a camera that looks along z.
struct Affine {
    float xx = 1, xy = 0; // where the x axis points
    float yx = 0, yy = 1; // where the y axis points
    float x = 0, y = 0;

    static Affine From(const Matrix4& m) { return {m[0][0], m[0][1], m[1][0], m[1][1], m[3][0], m[3][1]}; }
    static Affine Scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Affine Place(Vector2 position, float degrees, Vector2 scale) {
        const float radians = degrees * (std::numbers::pi_v<float> / 180);
        const float c = degrees == 0 ? 1 : std::cos(radians);
        const float s = degrees == 0 ? 0 : std::sin(radians);
        return {c * scale.x, s * scale.x, -s * scale.y, c * scale.y, position.x, position.y};
    }

    Vector2 Origin() const { return {x, y}; }
    Vector2 Point(Vector2 p) const { return {xx * p.x + yx * p.y + x, xy * p.x + yy * p.y + y}; }
    Vector2 Direction(Vector2 d) const { return {xx * d.x + yx * d.y, xy * d.x + yy * d.y}; }
    float Determinant() const { return xx * yy - xy * yx; }
    float LargestScale() const { return std::sqrt(std::max(xx * xx + xy * xy, yx * yx + yy * yy)); }

    // The upright rectangle around a transformed one.
    Rect Around(Rect r) const {
        const Vector2 center = Point({r.x + r.width / 2, r.y + r.height / 2});
        const float width = std::abs(xx * r.width) + std::abs(yx * r.height);
        const float height = std::abs(xy * r.width) + std::abs(yy * r.height);
        return {center.x - width / 2, center.y - height / 2, width, height};
    }

    bool operator==(const Affine&) const = default;

    // First `b`, then this.
    Affine operator*(const Affine& b) const {
        return {xx * b.xx + yx * b.xy, xy * b.xx + yy * b.xy,   xx * b.yx + yx * b.yy,
                xy * b.yx + yy * b.yy, xx * b.x + yx * b.y + x, xy * b.x + yy * b.y + y};
    }

    // A flattened transform has no inverse and gives one that maps everything to the origin.
    Affine Inverse() const {
        const float k = Determinant() == 0 ? 0 : 1 / Determinant();
        return {yy * k, -xy * k, -yx * k, xx * k, (yx * y - yy * x) * k, (xy * x - xx * y) * k};
    }
};

} // namespace engine
