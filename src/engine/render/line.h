#pragma once

#include "engine/math/curve.h"
#include "engine/render/gradient.h"
#include "engine/render/picture.h"
#include "engine/render/renderer.h"

namespace engine {

// A band along a row of points, with its picture stretched from the first to the last.
class Ribbon : public Renderer {
public:
    void Describe(Fields& fields) override;

    Shared<Picture> picture;
    float width = 0.1f; // in local units
    Curve widthAlong;   // multiplies the width, over 0..1 of the length
    Gradient colorAlong;

    void Draw(DrawList& list) override;
    Rect LocalRect() const override;
    bool MayShowIn(const Rect& world) const override { return WorldRect().Overlaps(world); }
    const Rect* CullingRect(KnownBounds& /*known*/) const override { return nullptr; }

private:
    virtual std::vector<Vector2> WorldPoints() const = 0;
    Rect WorldRect() const;
};

// A ribbon through given points.
class Line : public Ribbon {
public:
    void Describe(Fields& fields) override;

    std::vector<Vector2> points;
    bool worldSpace = false;
    bool loop = false;

private:
    std::vector<Vector2> WorldPoints() const override;
};

// A ribbon from its object back along the way that the object has lately come.
class Trail : public Ribbon {
public:
    void Describe(Fields& fields) override;

    float time = 0.3f;         // seconds that a point lasts
    float minDistance = 0.05f; // between points, in local units
    bool emitting = true;

    // Forgets the way so far, as after a jump.
    void Clear() { m_marks.clear(); }

private:
    struct Mark {
        Vector2 position;
        float madeAt;
    };

    void LateUpdate() override;
    void OnDisabled() override;
    std::vector<Vector2> WorldPoints() const override;

    std::vector<Mark> m_marks; // oldest first
};

} // namespace engine
