#pragma once

#include <limits>
#include <vector>

#include "engine/math/rect.h"
#include "engine/render/affine.h"
#include "engine/scene/component.h"

namespace engine {

// A flat shape that the queries of `Physics` can hit, while it is enabled and active. Nothing collides by itself.
class Collider : public Component {
public:
    ~Collider() override;

    void Describe(Fields& fields) override;

    Vector2 offset{0};

    bool Contains(Vector2 worldPoint) const;
    // The corners in the world; a circle gives a close polygon.
    std::vector<Vector2> WorldOutline() const;
    Bounds WorldBounds() const;

private:
    friend class Physics;

    virtual bool ContainsLocal(Vector2 point) const = 0;
    virtual std::vector<Vector2> LocalOutline() const = 0;

    void OnEnabled() override;
    void OnDisabled() override;
    Affine ToWorld() const;

    int m_slot = -1; // in the list of live colliders
};

class BoxCollider : public Collider {
public:
    void Describe(Fields& fields) override;

    Vector2 size{1};

private:
    bool ContainsLocal(Vector2 point) const override;
    std::vector<Vector2> LocalOutline() const override;
};

class CircleCollider : public Collider {
public:
    void Describe(Fields& fields) override;

    float radius = 0.5f;

private:
    bool ContainsLocal(Vector2 point) const override { return Length(point) <= radius; }
    std::vector<Vector2> LocalOutline() const override;
};

class PolygonCollider : public Collider {
public:
    void Describe(Fields& fields) override;

    std::vector<Vector2> points; // need not be convex

private:
    bool ContainsLocal(Vector2 point) const override;
    std::vector<Vector2> LocalOutline() const override { return points; }
};

struct RayHit {
    Ref<Collider> collider;
    Vector2 point;
    float distance = 0;

    explicit operator bool() const { return static_cast<bool>(collider); }
};

// Hit tests in the world's x and y. `layers` has a bit for each object layer to look at. Overlaps come front first: by
// rising z, then the newest. Rays give the nearest first, and hit at once what they start in.
class Physics {
public:
    using Colliders = std::vector<Ref<Collider>>;
    static constexpr std::uint32_t kAllLayers = ~0u;
    static constexpr float kEndless = std::numeric_limits<float>::infinity();

    static Ref<Collider> OverlapPoint(Vector2 point, std::uint32_t layers = kAllLayers);
    static Colliders OverlapPointAll(Vector2 point, std::uint32_t layers = kAllLayers);
    static Colliders OverlapCircleAll(Vector2 center, float radius, std::uint32_t layers = kAllLayers);
    static Colliders OverlapRectAll(Rect rect, std::uint32_t layers = kAllLayers);

    static RayHit Raycast(Vector2 origin, Vector2 direction, float reach = kEndless, std::uint32_t layers = kAllLayers);
    static std::vector<RayHit> RaycastAll(Vector2 origin, Vector2 direction, float reach = kEndless,
                                          std::uint32_t layers = kAllLayers);
};

} // namespace engine
