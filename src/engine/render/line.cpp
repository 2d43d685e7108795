/*
 * Turns a row of world points into one band of triangles. `Ribbon::Draw` asks the derived class
 * for its `WorldPoints` on each drawing: `Line` converts its fixed points, while `Trail` returns
 * marks that its `LateUpdate` gathers and lets expire. The first point is 0 along the band and the
 * last is 1, which sets the picture, taper and colour.
 */
#include "engine/render/line.h"

#include <ranges>

#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"
#include "engine/scene/fields.h"
#include "engine/scene/game_time.h"

namespace engine {

REGISTER_COMPONENT(Line);
REGISTER_COMPONENT(Trail);

void Ribbon::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Add("picture", picture);
    fields.Add("width", width);
    fields.Add("widthAlong", widthAlong);
    fields.Add("colorAlong", colorAlong);
}

void Ribbon::Draw(DrawList& list) {
    std::vector<Vector2> points = WorldPoints();
    // Equal neighbours go first: a step of no length has no direction, and a band of no length
    // would divide by zero below.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    const int count = static_cast<int>(points.size());
    if (count < 2) {
        return;
    }
    // Points (0, 0), (3, 0) and (3, 4) give 0, 3 and 7, so the middle one lies 3/7 along.
    std::vector<float> travelled{0};
    for (int i = 1; i < count; ++i) {
        travelled.push_back(travelled.back() + Distance(points[i - 1], points[i]));
    }

    const Picture& fill = picture ? *picture : *Picture::White();
    const float halfWidth = width * ToWorld().LargestScale() / 2;
    std::vector<ShapeVertex> corners;
    std::vector<int> triangles;
    for (int i = 0; i < count; ++i) {
        const float along = travelled[i] / travelled.back();
        // The clamped indices make an end its own neighbour, so `in` has no direction at the first
        // point, nor `out` at the last.
        const Vector2 in = Normalized(points[i] - points[std::max(i - 1, 0)]);
        const Vector2 out = Normalized(points[std::min(i + 1, count - 1)] - points[i]);
        const Vector2 ahead = Normalized(in + out);
        // Wider at a bend, up to twice, so that the straight parts keep their width.
        const float mitre = 1 / std::max(glm::dot(ahead, i == 0 ? out : in), 0.5f);
        const float taper = widthAlong.IsEmpty() ? 1 : widthAlong.Evaluate(along);
        // A quarter turn left of `ahead`: for a band going right, the first corner of each pair is
        // the lower one. At a right-angled bend the mitre is about 1.41.
        const Vector2 side = Vector2(-ahead.y, ahead.x) * (halfWidth * mitre * taper);
        corners.push_back({points[i] - side, fill.Texel({along, 0}), colorAlong.Evaluate(along)});
        corners.push_back({points[i] + side, fill.Texel({along, 1}), colorAlong.Evaluate(along)});
        if (i > 0) {
            // Each point adds an even and an odd corner; point 1 closes the quad with 0, 1, 2 and
            // 1, 3, 2.
            triangles.insert(triangles.end(), {2 * i - 2, 2 * i - 1, 2 * i, 2 * i - 1, 2 * i + 1, 2 * i});
        }
    }
    // The corners are in world space already, so the object's transform must not be applied again.
    list.AddTriangles(*fill.texture, {}, corners, triangles, {GetColor(), GetMaterial().Get()});
}

Rect Ribbon::WorldRect() const {
    const Rect rect = RectAround(WorldPoints());
    return Rect::FromCenter(rect.Center(), rect.Size() + width * ToWorld().LargestScale());
}

Rect Ribbon::LocalRect() const {
    return ToWorld().Inverse().Around(WorldRect());
}

void Line::Describe(Fields& fields) {
    Ribbon::Describe(fields);
    fields.Add("points", points);
    fields.Add("worldSpace", worldSpace);
    fields.Add("loop", loop);
}

std::vector<Vector2> Line::WorldPoints() const {
    const Affine toWorld = worldSpace ? Affine{} : ToWorld();
    std::vector<Vector2> world;
    for (const Vector2& point : points) {
        world.push_back(toWorld.Point(point));
    }
    if (loop && !world.empty()) {
        // Only neighbours are joined, so closing the band takes the first point twice.
        world.push_back(world.front());
    }
    return world;
}

void Trail::Describe(Fields& fields) {
    Ribbon::Describe(fields);
    fields.Add("time", time);
    fields.Add("minDistance", minDistance);
    fields.Add("emitting", emitting);
}

void Trail::LateUpdate() {
    // This runs even when not emitting, so a trail that has stopped still shrinks away.
    std::erase_if(m_marks, [this](const Mark& mark) { return Time::Now() - mark.madeAt > time; });
    const Affine toWorld = ToWorld();
    const float gap = minDistance * toWorld.LargestScale();
    // Measured from the last mark, not the last frame, so that slow movement adds up to a new
    // mark.
    if (emitting && (m_marks.empty() || Distance(m_marks.back().position, toWorld.Origin()) >= gap)) {
        m_marks.push_back({toWorld.Origin(), Time::Now()});
    }
}

void Trail::OnDisabled() {
    Clear();
    Ribbon::OnDisabled();
}

std::vector<Vector2> Trail::WorldPoints() const {
    std::vector<Vector2> world;
    // Joins the band to the object between marks. A mark made at this very place is dropped as a
    // duplicate in `Draw`.
    if (emitting) {
        world.push_back(ToWorld().Origin());
    }
    for (const Mark& mark : m_marks | std::views::reverse) {
        world.push_back(mark.position);
    }
    return world;
}

} // namespace engine
