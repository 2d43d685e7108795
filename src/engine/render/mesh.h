#pragma once

#include "engine/render/picture.h"
#include "engine/render/renderer.h"

namespace engine {

// Draws triangles of any shape, filled with a picture or with plain colour.
class Mesh : public Renderer {
public:
    void Describe(Fields& fields) override;

    Shared<Picture> picture;
    std::vector<Vector2> vertices;
    std::vector<Vector2> uvs;   // for each vertex, as fractions of the picture from its lower left; optional
    std::vector<Color> colors;  // for each vertex; optional
    std::vector<int> triangles; // three indices each; without any, the vertices outline a convex shape

    void Draw(DrawList& list) override;
    Rect LocalRect() const override;
};

// The smallest rectangle that holds all the points.
Rect RectAround(std::span<const Vector2> points);

} // namespace engine
