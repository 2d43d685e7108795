#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/math/vector.h"

namespace engine {

class Collider;
class Component;
class SceneObject;

// Where the live colliders reach in the world, so that a query tests only those near it: a grid of square cells, each
// listing the colliders whose world rectangle touches it. A collider is placed again only after its object's world
// matrix went out of date, its shape changed or it came back to life, and only when the next query comes.
//
// A collider that spans many cells, lies very far out, or is squashed so far that its rectangle might miss a point
// that it takes is wide instead, and every query looks at it.
class ColliderIndex {
public:
    static ColliderIndex& Instance();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    // It is placed again before the next query.
    void MarkStale(Collider& collider);

    // Each live collider, in the order they came alive, with gaps filled from the back.
    const std::vector<Collider*>& Live() const { return m_live; }
    // Every live collider whose rectangle reaches into the box from `min` to `max`, each once and in no set order,
    // and perhaps a few more. The list is reused by the next call.
    const std::vector<Collider*>& Near(Vector2 min, Vector2 max);

private:
    ColliderIndex();

    static void OnPlacementStale(Component& watcher, bool turnedAboutZ);
    void Settle();
    void Place(Collider& collider);
    void Unplace(Collider& collider);
    static void SkipTurnsIfAllMay(SceneObject& object);
    std::vector<Collider*>* CellAt(Vector2Int cell);

    std::vector<Collider*> m_live;
    std::vector<Collider*> m_stale;
    std::vector<Collider*> m_wide;
    std::unordered_map<uint64_t, std::vector<Collider*>> m_cells;
    std::vector<Collider*> m_near;
    uint32_t m_query = 0;
};

} // namespace engine
