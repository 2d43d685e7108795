/*
 * Draws the vertices in local space and leaves the object's transform to the draw list. Short or
 * missing `uvs`, `colors` and `triangles` are filled in while drawing, and the fields stay as they
 * are.
 */
#include "engine/render/mesh.h"

#include "engine/render/draw_list.h"
#include "engine/scene/fields.h"

namespace engine {

REGISTER_COMPONENT(Mesh);

void Mesh::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Add("picture", picture);
    fields.Add("vertices", vertices);
    fields.Add("uvs", uvs);
    fields.Add("colors", colors);
    fields.Add("triangles", triangles);
}

void Mesh::Draw(DrawList& list) {
    const Picture& fill = picture ? *picture : *Picture::White();
    std::vector<ShapeVertex> corners;
    corners.reserve(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        // With four vertices and two colours, the last two are white; a vertex without a uv takes
        // the middle of the picture.
        corners.push_back({vertices[i], fill.Texel(i < uvs.size() ? uvs[i] : Vector2(0.5f)),
                           i < colors.size() ? colors[i] : Color::White()});
    }
    std::vector<int> fan;
    // Four vertices give 0, 1, 2 and 0, 2, 3; fewer than three give no triangles.
    for (int i = 2; triangles.empty() && i < std::ssize(vertices); ++i) {
        fan.insert(fan.end(), {0, i - 1, i});
    }
    list.AddTriangles(*fill.texture, ToWorld(), corners, triangles.empty() ? fan : triangles,
                      {GetColor(), GetMaterial().Get()});
}

Rect Mesh::LocalRect() const {
    return RectAround(vertices);
}

Rect RectAround(std::span<const Vector2> points) {
    if (points.empty()) {
        return {};
    }
    // Starts from a real point, since starting from zero would always take in the origin.
    Vector2 low = points.front();
    Vector2 high = low;
    for (const Vector2& point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return Rect::FromMinMax(low, high);
}

} // namespace engine
