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

    Vector2 Offset() const { return m_offset; }
    void SetOffset(Vector2 offset);

    bool Contains(Vector2 worldPoint) const;
    // The corners in the world; a circle gives a close polygon.
    std::vector<Vector2> WorldOutline() const;
    Bounds WorldBounds() const;

protected:
    // For the shapes' setters: the queries must look for it where it now reaches.
    void ShapeChanged();

private:
    friend class Physics;
    friend class ColliderIndex;

    virtual bool ContainsLocal(Vector2 point) const = 0;
    virtual std::vector<Vector2> LocalOutline() const = 0;
    // An upright rectangle around every point that `ContainsLocal` takes.
    virtual Rect LocalBox() const = 0;

    void OnEnabled() override;
    void OnDisabled() override;
    Affine ToWorld() const { return ToWorld(*Object()); }
    Affine ToWorld(const SceneObject& object) const;

    Vector2 m_offset{0};
    int m_slot = -1; // in the list of live colliders
    // What the index of colliders keeps of it; see collider_index.h.
    SceneObject* m_watched = nullptr;
    Collider* m_nextWatcher = nullptr; // of the same object
    int m_staleSlot = -1;
    bool m_wide = false;
    bool m_shapeStale = true;
    bool m_turns = false;     // its object has turned in place since it came alive
    bool m_turnProof = false; // placed where any turn of its object about z keeps it
    Rect m_localBox;
    Vector2 m_worldMin{0};
    Vector2 m_worldMax{0};
    Vector2Int m_firstCell{0};
    Vector2Int m_lastCell{-1};
    uint32_t m_seen = 0;
};

class BoxCollider : public Collider {
public:
    void Describe(Fields& fields) override;

    Vector2 Size() const { return m_size; }
    void SetSize(Vector2 size);

private:
    bool ContainsLocal(Vector2 point) const override;
    std::vector<Vector2> LocalOutline() const override;
    Rect LocalBox() const override;

    Vector2 m_size{1};
};

class CircleCollider : public Collider {
public:
    void Describe(Fields& fields) override;

    float Radius() const { return m_radius; }
    void SetRadius(float radius);

private:
    bool ContainsLocal(Vector2 point) const override { return Length(point) <= m_radius; }
    std::vector<Vector2> LocalOutline() const override;
    Rect LocalBox() const override;

    float m_radius = 0.5f;
};

class PolygonCollider : public Collider {
public:
    void Describe(Fields& fields) override;

    // They need not make a convex shape.
    const std::vector<Vector2>& Points() const { return m_points; }
    void SetPoints(std::vector<Vector2> points);

private:
    bool ContainsLocal(Vector2 point) const override;
    std::vector<Vector2> LocalOutline() const override { return m_points; }
    Rect LocalBox() const override;

    std::vector<Vector2> m_points;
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
