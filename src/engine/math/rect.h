/*
 * Upright areas in the plane and in space, one kept as a corner and a size, the other as a centre
 * and a size. Both are combined by taking the smaller and larger corners and rebuilding from
 * those. Sizes are not checked, and the tests expect them not to be negative.
 */
#pragma once

#include "engine/math/vector.h"

namespace engine {

// An upright rectangle, given by its lower left corner and its size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect FromMinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    static Rect FromCenter(Vector2 center, Vector2 size) {
        return FromMinMax(center - size / 2.0f, center + size / 2.0f);
    }

    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {XMax(), YMax()}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width / 2, y + height / 2}; }

    // The left and lower edges are inside, the other two are not.
    bool Contains(Vector2 point) const { return point.x >= x && point.x < XMax() && point.y >= y && point.y < YMax(); }
    // Rectangles that only share an edge do not overlap, whereas Bounds that touch do intersect.
    bool Overlaps(const Rect& o) const { return o.XMax() > x && o.x < XMax() && o.YMax() > y && o.y < YMax(); }
    // A rectangle without area still counts by its position: one of size 0 at the origin stretches
    // the result to the origin.
    Rect Union(const Rect& o) const { return FromMinMax(glm::min(Min(), o.Min()), glm::max(Max(), o.Max())); }
    // Has no area when the two do not overlap.
    Rect Intersection(const Rect& o) const {
        const Vector2 min = glm::max(Min(), o.Min());
        // The outer max keeps the size from going negative: spans 0..2 and 5..6 give a start of 5
        // and a width of 0.
        return FromMinMax(min, glm::max(min, glm::min(Max(), o.Max())));
    }

    bool operator==(const Rect&) const = default;
};

// An upright box in space.
struct Bounds {
    Vector3 center;
    Vector3 size;

    static Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) / 2.0f, max - min}; }

    Vector3 Extents() const { return size / 2.0f; }
    Vector3 Min() const { return center - Extents(); }
    Vector3 Max() const { return center + Extents(); }
    // Drops z, through the conversion of Vector3 to Vector2.
    Rect Flat() const { return Rect::FromCenter(center, size); }

    // Clamping leaves a point unchanged only when it is inside or on a face, so all faces count as
    // inside.
    bool Contains(Vector3 point) const { return ClosestPoint(point) == point; }
    Vector3 ClosestPoint(Vector3 point) const { return glm::min(glm::max(point, Min()), Max()); }
    bool Intersects(const Bounds& o) const {
        return glm::all(glm::lessThanEqual(Min(), o.Max())) && glm::all(glm::lessThanEqual(o.Min(), Max()));
    }
    // A box of size 0 counts as a point at its centre: from 0, adding an x of 4 gives a centre of
    // 2 and a size of 4.
    void Encapsulate(Vector3 point) { *this = FromMinMax(glm::min(Min(), point), glm::max(Max(), point)); }
    void Encapsulate(const Bounds& o) { *this = FromMinMax(glm::min(Min(), o.Min()), glm::max(Max(), o.Max())); }
};

} // namespace engine
