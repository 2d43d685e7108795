/*
 * Stores a rectangle as four edges and works out its centre and size from them on each call, so a
 * changed edge shows at once. The order of the edges is not enforced: with Left above Right, Width
 * is negative and ContainsX is false for every x.
 */
#pragma once

#include "engine/scene/scene_object.h"

// A rectangle of the world given by its edges, all of which are inside it.
struct UberBounds {
    UberBounds() = default;
    UberBounds(float left, float right, float bottom, float top) : Left(left), Right(right), Top(top), Bottom(bottom) {}

    // The centre.
    float X() const { return Left + HalfWidth(); }
    float Y() const { return Bottom + HalfHeight(); }
    float Width() const { return Right - Left; }
    float Height() const { return Top - Bottom; }
    float HalfWidth() const { return Width() / 2; }
    float HalfHeight() const { return Height() / 2; }

    bool ContainsX(float x) const { return Left <= x && x <= Right; }
    bool ContainsY(float y) const { return Bottom <= y && y <= Top; }
    bool Contains(const engine::Ref<engine::SceneObject>& object) const {
        return ContainsX(object->Position().x) && ContainsY(object->Position().y);
    }

    // The size is kept, because all four arguments are computed from the old edges before the
    // assignment replaces them. Edges 0 and 4 centred on 10 become 8 and 12.
    void CenterOn(float x, float y) { *this = {x - HalfWidth(), x + HalfWidth(), y - HalfHeight(), y + HalfHeight()}; }

    float Left = 0;
    float Right = 0;
    float Top = 0;
    float Bottom = 0;
};
