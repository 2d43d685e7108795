#include "engine/physics/collider_index.h"

#include <cmath>

#include "engine/physics/collider.h"

namespace engine {
namespace {

// In world units: a few board cells, so that a cell holds a handful of objects.
constexpr float kCellSize = 3;
// Beyond this many cells a collider is wide, and a query area beyond `kAreaCells` looks at every collider.
constexpr int kMostCells = 64;
constexpr int kAreaCells = 4096;
// Farther out than this many cells from the origin, a coordinate is not put in cells.
constexpr float kFarthestCell = 1 << 20;
// Squashed further than this, a collider's rectangle cannot be trusted: the test of a point maps it back through an
// inverse whose rounding grows with the squash. Turning and even scaling give 2.
constexpr float kMostSquash = 100;
// Rounding in both directions stays far inside this share of the coordinates' size.
constexpr float kMargin = 1e-3f;

uint64_t KeyOf(Vector2Int cell) {
    return static_cast<uint64_t>(static_cast<uint32_t>(cell.x)) << 32 | static_cast<uint32_t>(cell.y);
}

// Over `kMostSquash`, or infinite for a flat transform: the squared lengths of the axes over the area that they span.
// A turn or an even scale gives 2.
float Squash(const Affine& transform) {
    return (transform.xx * transform.xx + transform.xy * transform.xy + transform.yx * transform.yx +
            transform.yy * transform.yy) /
           std::abs(transform.Determinant());
}

// The square of the most that the transform lengthens any direction.
float LargestStretch(const Affine& transform) {
    const float a = transform.xx * transform.xx + transform.yx * transform.yx;
    const float c = transform.xy * transform.xy + transform.yy * transform.yy;
    const float b = transform.xx * transform.xy + transform.yx * transform.yy;
    return (a + c) / 2 + std::sqrt((a - c) * (a - c) / 4 + b * b);
}

// How far from the object's origin the corners of a collider's box lie, scaled but not yet turned.
float FarthestCorner(const Rect& box, Vector2 offset, Vector2 scale) {
    float farthest = 0;
    for (const Vector2& corner : {box.Min(), box.Max(), Vector2(box.x, box.YMax()), Vector2(box.XMax(), box.y)})
        farthest = std::max(farthest, Length((corner + offset) * scale));
    return farthest;
}

bool IsNear(float coordinate) {
    return std::abs(coordinate) <= kFarthestCell * kCellSize;
}

int CellOf(float coordinate) {
    return static_cast<int>(std::floor(coordinate / kCellSize));
}

} // namespace

ColliderIndex& ColliderIndex::Instance() {
    static auto* index = new ColliderIndex; // never freed: components may outlive every static
    return *index;
}

ColliderIndex::ColliderIndex() {
    SceneObject::SetPlacementListener(&ColliderIndex::OnPlacementStale);
}

// Only live colliders watch, each object's in a chain. One that turns is placed next where no turn moves it out.
void ColliderIndex::OnPlacementStale(Component& watcher, bool turnedAboutZ) {
    for (auto* collider = static_cast<Collider*>(&watcher); collider; collider = collider->m_nextWatcher) {
        if (turnedAboutZ && collider->m_turnProof)
            continue;
        collider->m_turns = collider->m_turns || turnedAboutZ;
        Instance().MarkStale(*collider);
    }
}

void ColliderIndex::Add(Collider& collider) {
    collider.m_slot = static_cast<int>(m_live.size());
    m_live.push_back(&collider);
    SceneObject& object = *collider.Object();
    collider.m_watched = &object;
    collider.m_nextWatcher = static_cast<Collider*>(object.PlacementWatcher());
    object.SetPlacementWatcher(&collider);
    object.SetWatcherSkipsTurns(false);
    MarkStale(collider);
}

void ColliderIndex::Remove(Collider& collider) {
    if (collider.m_slot < 0)
        return;
    // An object that is gone hears nothing more.
    if (collider.Object()) {
        SceneObject& object = *collider.m_watched;
        auto* earlier = static_cast<Collider*>(object.PlacementWatcher());
        if (earlier == &collider) {
            object.SetPlacementWatcher(collider.m_nextWatcher);
        } else {
            while (earlier->m_nextWatcher != &collider)
                earlier = earlier->m_nextWatcher;
            earlier->m_nextWatcher = collider.m_nextWatcher;
        }
        SkipTurnsIfAllMay(object);
    }
    collider.m_watched = nullptr;
    collider.m_nextWatcher = nullptr;
    collider.m_turns = false;
    collider.m_turnProof = false;
    Unplace(collider);
    if (collider.m_staleSlot >= 0) {
        m_stale.back()->m_staleSlot = collider.m_staleSlot;
        m_stale[collider.m_staleSlot] = m_stale.back();
        m_stale.pop_back();
        collider.m_staleSlot = -1;
    }
    m_live.back()->m_slot = collider.m_slot;
    m_live[collider.m_slot] = m_live.back();
    m_live.pop_back();
    collider.m_slot = -1;
}

void ColliderIndex::MarkStale(Collider& collider) {
    if (collider.m_staleSlot >= 0)
        return;
    collider.m_staleSlot = static_cast<int>(m_stale.size());
    m_stale.push_back(&collider);
}

const std::vector<Collider*>& ColliderIndex::Near(Vector2 min, Vector2 max) {
    Settle();
    m_near.clear();
    // Out of range or not a number: `!(a <= b)` is true for each.
    if (!IsNear(min.x) || !IsNear(min.y) || !IsNear(max.x) || !IsNear(max.y) || !(min.x <= max.x) ||
        !(min.y <= max.y)) {
        m_near = m_live;
        return m_near;
    }
    const Vector2Int first(CellOf(min.x), CellOf(min.y));
    const Vector2Int last(CellOf(max.x), CellOf(max.y));
    const int64_t cells = int64_t{last.x - first.x + 1} * (last.y - first.y + 1);
    if (cells > kAreaCells) {
        m_near = m_live;
        return m_near;
    }
    const auto reaches = [&](const Collider& collider) {
        return collider.m_worldMin.x <= max.x && min.x <= collider.m_worldMax.x && collider.m_worldMin.y <= max.y &&
               min.y <= collider.m_worldMax.y;
    };
    // A collider in several of the cells is taken where it is first met.
    const uint32_t query = ++m_query;
    const bool several = cells > 1;
    for (int x = first.x; x <= last.x; ++x) {
        for (int y = first.y; y <= last.y; ++y) {
            const std::vector<Collider*>* cell = CellAt({x, y});
            if (!cell)
                continue;
            for (Collider* collider : *cell) {
                if (several && std::exchange(collider->m_seen, query) == query)
                    continue;
                if (reaches(*collider))
                    m_near.push_back(collider);
            }
        }
    }
    m_near.insert(m_near.end(), m_wide.begin(), m_wide.end());
    return m_near;
}

void ColliderIndex::Settle() {
    // Placing reads matrices, which makes nothing stale.
    for (Collider* collider : m_stale) {
        collider->m_staleSlot = -1;
        Place(*collider);
    }
    m_stale.clear();
}

void ColliderIndex::Place(Collider& collider) {
    if (std::exchange(collider.m_shapeStale, false))
        collider.m_localBox = collider.LocalBox();
    const SceneObject& object = *collider.m_watched;
    const Affine toWorld = collider.ToWorld(object);
    Rect box = toWorld.Around(collider.m_localBox);
    float squash = Squash(toWorld);
    collider.m_turnProof = false;
    if (collider.m_turns && object.LocalRotation().x == 0 && object.LocalRotation().y == 0) {
        // Any turn about z comes between the parent's matrix and the object's own scale, and leaves the origin where
        // it is. The squash of a product is at most that of its factors multiplied, and one more.
        const SceneObject* parent = object.ParentPointer();
        const Affine above = parent ? Affine::From(parent->WorldMatrix()) : Affine{};
        const Vector2 scale(object.LocalScale());
        const float turnedSquash = Squash(above) * Squash(Affine::Scale(scale.x, scale.y)) + 1;
        if (turnedSquash <= kMostSquash) {
            const float reach =
                std::sqrt(LargestStretch(above)) * FarthestCorner(collider.m_localBox, collider.m_offset, scale);
            box = Rect::FromCenter(Vector2(object.WorldMatrix()[3]), Vector2(2 * reach));
            squash = turnedSquash;
            collider.m_turnProof = true;
        }
    }
    SkipTurnsIfAllMay(*collider.m_watched);
    const float size = std::max({std::abs(box.x), std::abs(box.y), std::abs(box.XMax()), std::abs(box.YMax())});
    const Vector2 margin(kMargin * size + kMargin * kMargin);
    const Vector2 min = box.Min() - margin;
    const Vector2 max = box.Max() + margin;

    // Out of range, not a number or too squashed: `!(a <= b)` is true for each of these.
    bool wide = !(squash <= kMostSquash) || !IsNear(min.x) || !IsNear(min.y) || !IsNear(max.x) || !IsNear(max.y);
    Vector2Int first(0), last(-1);
    if (!wide) {
        first = {CellOf(min.x), CellOf(min.y)};
        last = {CellOf(max.x), CellOf(max.y)};
        wide = int64_t{last.x - first.x + 1} * (last.y - first.y + 1) > kMostCells;
    }
    if (wide) {
        first = Vector2Int(0);
        last = Vector2Int(-1);
    }
    collider.m_worldMin = min;
    collider.m_worldMax = max;
    if (wide == collider.m_wide && first == collider.m_firstCell && last == collider.m_lastCell)
        return;

    Unplace(collider);
    collider.m_wide = wide;
    collider.m_firstCell = first;
    collider.m_lastCell = last;
    if (wide)
        m_wide.push_back(&collider);
    for (int x = first.x; x <= last.x; ++x) {
        for (int y = first.y; y <= last.y; ++y)
            m_cells[KeyOf({x, y})].push_back(&collider);
    }
}

void ColliderIndex::Unplace(Collider& collider) {
    const auto drop = [&](std::vector<Collider*>& list) {
        const auto found = std::ranges::find(list, &collider);
        if (found == list.end())
            return;
        *found = list.back();
        list.pop_back();
    };
    if (collider.m_wide)
        drop(m_wide);
    for (int x = collider.m_firstCell.x; x <= collider.m_lastCell.x; ++x) {
        for (int y = collider.m_firstCell.y; y <= collider.m_lastCell.y; ++y) {
            const auto cell = m_cells.find(KeyOf({x, y}));
            // An emptied cell stays, ready for the next that comes by.
            if (cell != m_cells.end())
                drop(cell->second);
        }
    }
    collider.m_wide = false;
    collider.m_firstCell = Vector2Int(0);
    collider.m_lastCell = Vector2Int(-1);
}

// So that the object need not call on colliders that stay where they are placed.
void ColliderIndex::SkipTurnsIfAllMay(SceneObject& object) {
    bool all = true;
    for (auto* collider = static_cast<Collider*>(object.PlacementWatcher()); collider;
         collider = collider->m_nextWatcher)
        all = all && collider->m_turnProof;
    object.SetWatcherSkipsTurns(all);
}

std::vector<Collider*>* ColliderIndex::CellAt(Vector2Int cell) {
    const auto found = m_cells.find(KeyOf(cell));
    return found == m_cells.end() ? nullptr : &found->second;
}
} // namespace engine
