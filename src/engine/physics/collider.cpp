/*
 * Gives colliders their shapes and answers hit queries about them. Enabling, disabling and
 * reshaping a collider are reported to the shared ColliderIndex, which offers each query a rough
 * set of candidates. The query then filters these by layer and by an exact test, and sorts the
 * hits front first. Point tests map the point into the shape's own space, while circle, rectangle
 * and ray tests also work on the outline in the world.
 */
#include "engine/physics/collider.h"

#include "engine/physics/collider_index.h"
#include "engine/render/mesh.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

// The corners lie on the circle, so the outline falls short of it by at most about half a percent
// of the radius. Contains uses the true radius.
constexpr int kCircleCorners = 32;

float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

// In order around the rectangle, since the callers take neighbours, and the last with the first,
// as edges.
std::vector<Vector2> Corners(Rect rect) {
    return {rect.Min(), {rect.XMax(), rect.y}, rect.Max(), {rect.x, rect.YMax()}};
}

// How far along a ray it first crosses an outline, in lengths of `step`.
float DistanceToOutline(Vector2 origin, Vector2 step, const std::vector<Vector2>& outline) {
    float nearest = Physics::kEndless;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vector2 edge = outline[(i + 1) % outline.size()] - outline[i];
        const float slant = Cross(step, edge);
        // Parallel to the edge, or an edge without length: there is no single crossing, and
        // dividing would fail.
        if (slant == 0) {
            continue;
        }
        // Solves origin + step * alongRay = corner + edge * alongEdge. From (0, 0) with step (2,
        // 0), the edge from (3, -1) to (3, 1) gives a slant of 4, 1.5 along the ray and 0.5 along
        // the edge: a hit after one and a half steps.
        const float alongRay = Cross(outline[i] - origin, edge) / slant;
        const float alongEdge = Cross(outline[i] - origin, step) / slant;
        if (alongRay >= 0 && alongEdge >= 0 && alongEdge <= 1) {
            nearest = std::min(nearest, alongRay);
        }
    }
    return nearest;
}

bool OutlineComesWithin(const std::vector<Vector2>& outline, Vector2 point, float distance) {
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vector2 edge = outline[(i + 1) % outline.size()] - outline[i];
        // The nearest point of the edge, clamped to its ends. Two equal corners would divide 0 by
        // 0, so the corner itself is taken.
        const float along = edge == Vector2(0) ? 0 : Clamp01(glm::dot(point - outline[i], edge) / LengthSquared(edge));
        if (Distance(outline[i] + edge * along, point) <= distance) {
            return true;
        }
    }
    return false;
}

// `candidates` must hold every collider that may pass the test.
template <class Test>
Physics::Colliders FrontFirst(const std::vector<Collider*>& candidates, std::uint32_t layers, const Test& hits) {
    Physics::Colliders found;
    for (Collider* collider : candidates) {
        // The shift binds tighter than `&`, so layer 3 tests bit 3.
        if ((layers >> collider->Object()->Layer() & 1) != 0 && hits(*collider)) {
            found.emplace_back(collider);
        }
    }
    std::ranges::sort(found, {}, [](const Ref<Collider>& collider) {
        // Flipping the bits of the id puts the higher id first at equal z. Candidates come in no
        // dependable order, so this settles ties.
        return std::pair(collider->Object()->Position().z, ~collider.Id());
    });
    return found;
}

} // namespace

REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(CircleCollider);
REGISTER_COMPONENT(PolygonCollider);

Collider::~Collider() {
    // The index holds plain pointers and must not keep one to a dead collider. Remove ignores a
    // collider that is not listed, so having been disabled before does no harm.
    Collider::OnDisabled();
}

void Collider::Describe(Fields& fields) {
    fields.Add("offset", m_offset);
}

void Collider::SetOffset(Vector2 offset) {
    m_offset = offset;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    m_shapeStale = true;
    // Without a slot it is not live, and Add will mark it stale when it is enabled.
    if (m_slot >= 0)
        ColliderIndex::Instance().MarkStale(*this);
}

void Collider::OnEnabled() {
    ColliderIndex::Instance().Add(*this);
}

void Collider::OnDisabled() {
    ColliderIndex::Instance().Remove(*this);
}

Affine Collider::ToWorld(const SceneObject& object) const {
    // The offset applies before the object's matrix, so it turns and scales along: for an object
    // at (10, 0) with scale 2, an offset of (1, 0) puts the shape at (12, 0).
    return Affine::From(object.WorldMatrix()) * Affine{1, 0, 0, 1, m_offset.x, m_offset.y};
}

bool Collider::Contains(Vector2 worldPoint) const {
    const Affine toWorld = ToWorld();
    // A transform flattened to a line or point has no inverse, and such a collider contains
    // nothing.
    return toWorld.Determinant() != 0 && ContainsLocal(toWorld.Inverse().Point(worldPoint));
}

std::vector<Vector2> Collider::WorldOutline() const {
    const Affine toWorld = ToWorld();
    std::vector<Vector2> outline = LocalOutline();
    for (Vector2& corner : outline) {
        corner = toWorld.Point(corner);
    }
    return outline;
}

Bounds Collider::WorldBounds() const {
    const Rect rect = RectAround(WorldOutline());
    // Flat: it has no depth and lies at the object's z.
    return {Vector3(rect.Center(), Object()->Position().z), Vector3(rect.Size(), 0)};
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Add("size", m_size);
}

void BoxCollider::SetSize(Vector2 size) {
    m_size = size;
    ShapeChanged();
}

bool BoxCollider::ContainsLocal(Vector2 point) const {
    // The border counts as inside. A size of (2, 1) takes x from -1 to 1 and y from -0.5 to 0.5.
    return std::abs(point.x) <= m_size.x / 2 && std::abs(point.y) <= m_size.y / 2;
}

std::vector<Vector2> BoxCollider::LocalOutline() const {
    return Corners(Rect::FromCenter({0, 0}, m_size));
}

Rect BoxCollider::LocalBox() const {
    // The absolute size keeps the minimum below the maximum, as the index needs for its cells.
    return Rect::FromCenter({0, 0}, glm::abs(m_size));
}

void CircleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Add("radius", m_radius);
}

void CircleCollider::SetRadius(float radius) {
    m_radius = radius;
    ShapeChanged();
}

std::vector<Vector2> CircleCollider::LocalOutline() const {
    std::vector<Vector2> outline;
    for (int i = 0; i < kCircleCorners; ++i) {
        outline.push_back(Rotated({m_radius, 0}, static_cast<float>(i) * 360 / kCircleCorners));
    }
    return outline;
}

Rect CircleCollider::LocalBox() const {
    return Rect::FromCenter({0, 0}, Vector2(std::abs(m_radius) * 2));
}

void PolygonCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Add("points", m_points);
}

void PolygonCollider::SetPoints(std::vector<Vector2> points) {
    m_points = std::move(points);
    ShapeChanged();
}

Rect PolygonCollider::LocalBox() const {
    return m_points.empty() ? Rect{} : RectAround(m_points);
}

// Inside when an odd number of edges lie to the right.
bool PolygonCollider::ContainsLocal(Vector2 point) const {
    bool inside = false;
    for (std::size_t i = 0; i < m_points.size(); ++i) {
        const Vector2& a = m_points[i];
        const Vector2& b = m_points[(i + 1) % m_points.size()];
        // Comparing with `>` at both ends counts a corner at the point's height for one of two
        // edges passing through it, not both, and skips level edges, which would divide by zero.
        // In a square from (0, 0) to (2, 2), the point (1, 1) has just the edge at x = 2 to its
        // right, so it is inside.
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x)) {
            inside = !inside;
        }
    }
    return inside;
}

Ref<Collider> Physics::OverlapPoint(Vector2 point, std::uint32_t layers) {
    const Colliders all = OverlapPointAll(point, layers);
    return all.empty() ? nullptr : all.front();
}

Physics::Colliders Physics::OverlapPointAll(Vector2 point, std::uint32_t layers) {
    return FrontFirst(ColliderIndex::Instance().Near(point, point), layers,
                      [&](const Collider& collider) { return collider.Contains(point); });
}

Physics::Colliders Physics::OverlapCircleAll(Vector2 center, float radius, std::uint32_t layers) {
    const Vector2 reach(std::abs(radius));
    return FrontFirst(
        ColliderIndex::Instance().Near(center - reach, center + reach), layers, [&](const Collider& collider) {
            // Contains covers a circle deep inside a large collider, where no edge comes within
            // the radius.
            return collider.Contains(center) || OutlineComesWithin(collider.WorldOutline(), center, radius);
        });
}

Physics::Colliders Physics::OverlapRectAll(Rect rect, std::uint32_t layers) {
    const std::vector<Vector2> corners = Corners(rect);
    // Taken around the corners so that the minimum is not above the maximum even for a negative
    // size; Near would otherwise return every live collider.
    const Rect area = RectAround(corners);
    return FrontFirst(ColliderIndex::Instance().Near(area.Min(), area.Max()), layers, [&](const Collider& collider) {
        const std::vector<Vector2> outline = collider.WorldOutline();
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const Vector2 edge = outline[(i + 1) % outline.size()] - outline[i];
            // The edge itself is the step, so a distance of up to 1 means that the crossing lies
            // on the edge and not beyond its end.
            if (rect.Contains(outline[i]) || DistanceToOutline(outline[i], edge, corners) <= 1) {
                return true;
            }
        }
        // With no corner inside and no edge crossing, the collider either surrounds the rectangle
        // or lies apart from it, so one point decides.
        return collider.Contains(rect.Center());
    });
}

RayHit Physics::Raycast(Vector2 origin, Vector2 direction, float reach, std::uint32_t layers) {
    const std::vector<RayHit> all = RaycastAll(origin, direction, reach, layers);
    return all.empty() ? RayHit{} : all.front();
}

std::vector<RayHit> Physics::RaycastAll(Vector2 origin, Vector2 direction, float reach, std::uint32_t layers) {
    // At length 1, distances along the ray are world units and can be compared with `reach`.
    direction = Normalized(direction);
    const auto distanceTo = [&](const Collider& collider) {
        if (collider.Contains(origin)) {
            return 0.0f;
        }
        // A ray without direction hits just what it starts in.
        return direction == Vector2(0) ? kEndless : DistanceToOutline(origin, direction, collider.WorldOutline());
    };
    const auto isHit = [&](const Collider& collider) {
        const float distance = distanceTo(collider);
        // A miss must be ruled out by itself, because the default reach is infinite too and would
        // let it pass.
        return distance != kEndless && distance <= reach;
    };
    std::vector<RayHit> hits;
    // A ray may be endless, so it tests all live colliders and not those of an area.
    for (const Ref<Collider>& collider : FrontFirst(ColliderIndex::Instance().Live(), layers, isHit)) {
        const float distance = distanceTo(*collider);
        hits.push_back({collider, origin + direction * distance, distance});
    }
    // Stable, so that hits at equal distance, such as several colliders around the origin at 0,
    // stay front first.
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

} // namespace engine
