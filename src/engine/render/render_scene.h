#pragma once

#include <cmath>
#include <unordered_map>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace engine {

// The live renderers and sorting groups, kept by those components themselves.
//
// A crowd is mostly sprites that stand still, so culling files each sprite that is no overlay under the square of the
// world that holds the middle of what it covers, and looks only in the squares that a view reaches. A sprite is filed
// again when its object's world matrix or layer changes, or its own picture, size or flip; one too large for a square
// or two, and every other renderer, is walked in every frame.
class RenderScene {
public:
    static RenderScene& Instance();

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    void Add(SortingGroup& group);
    void Remove(SortingGroup& group);
    std::uint32_t NextSerial() { return ++m_lastSerial; }
    // A sprite's picture, size or flip has changed.
    void Reshaped(Renderer& renderer);
    // What a renderer's listing reads of it has changed, or of the objects above it: its colour, material or sorting,
    // how it is drawn, or its parent.
    void Restyled(Renderer& renderer);

    // What a listed sprite keeps of its last drawing, found again when the placement version that it was made at is
    // not its object's.
    struct Kept {
        KeptPicture picture;
    };
    // What a frame's listing takes of a listed sprite: its paint, its place in the drawing order, and the depth that
    // its object's matrix gave it at a placement version. So a filed sprite that stands still is listed from this
    // alone, on one line of the processor's cache, and nothing of the sprite is read. It is found again from the
    // sprite when `ancestry` is not the scene's: after a change that the sprite's setters or the scene's groups tell
    // of.
    struct alignas(64) Listed {
        Color color;
        const Material* material = nullptr;
        SortingGroup* group = nullptr;
        std::uint64_t order = 0; // its sorting layer, order and material's queue, packed as the frame sorts them
        std::uint32_t serial = 0;
        std::uint32_t ancestry = 0; // the scene's ancestry version when it was found; never 0
        std::uint32_t depthPlacement = 0;
        std::uint32_t depth = 0;
        bool depthKnown = false;
        bool keptWhole = false;
        bool drawnByAncestor = false;
    };
    // The sprite's place in the two tables of what sprites keep, made when a listed sprite is filed or first asks,
    // and given up when it leaves the list.
    int KeepingSlot(Renderer& sprite);
    Kept& Keep(Renderer& sprite) { return KeptAt(KeepingSlot(sprite)); }
    Kept& KeptAt(int at) { return m_kept[static_cast<std::size_t>(at)]; }
    Listed& ListedAt(int at) { return m_listed[static_cast<std::size_t>(at)]; }
    std::uint32_t AncestryVersion() const { return m_ancestryVersion; }

    // What culling last found of a walked sprite: the rectangle that it covers in its object's space and in the
    // world, and the object's placement version then. It holds while neither has changed; a new listing knows nothing.
    struct KnownBounds {
        Rect local;
        Rect world;
        std::uint32_t version = 0;
        bool known = false;
    };
    // A filed sprite, with what it covers in the world, its object's layer when it was filed, and its place in the
    // tables of what sprites keep.
    struct Filed {
        Rect world;
        Renderer* renderer;
        SceneObject* object;
        unsigned layer;
        int kept;
    };

    // The renderers that culling walks in every frame.
    const std::vector<Renderer*>& Walked() const { return m_renderers; }
    // The object of each of those, at the same place.
    const std::vector<SceneObject*>& WalkedObjects() const { return m_listedObjects; }
    // And what culling knows of its bounds, at the same place again.
    std::vector<KnownBounds>& WalkedBounds() { return m_bounds; }
    // Files again the sprites that have changed.
    void FileChanged();
    // Calls `visit` with each filed sprite whose square may hold part of it that lies inside `area`.
    template <class Visit>
    void VisitFiled(const Rect& area, const Visit& visit) const;

    // Brings up to date what the renderer knows of the groups and canvases above it.
    void FindAncestry(Renderer& renderer) const {
        if (renderer.m_ancestryVersion != m_ancestryVersion) {
            SearchAncestry(renderer);
        }
    }
    // The nearest group on `object` or above it.
    SortingGroup* GroupOf(const SceneObject* object) const;

private:
    // The side of a square, in world units, and how many a sprite may span across or up and still be filed.
    static constexpr float kSquare = 4;
    static constexpr float kMostFiledSquares = 4;

    struct Square {
        int x, y;
        // How far beyond the square its sprites may reach, across and up.
        float reachX = 0;
        float reachY = 0;
        std::vector<Filed> sprites;
    };

    RenderScene();

    static std::uint64_t KeyOf(int x, int y) {
        return static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32 | static_cast<std::uint32_t>(y);
    }

    void SearchAncestry(Renderer& renderer) const;
    static void SendVisibilityNotices();
    static void ObjectChanged(SceneObject& object);

    void Walk(Renderer& renderer);
    void StopWalking(Renderer& renderer);
    void Queue(Renderer& renderer);
    void Unqueue(Renderer& renderer);
    void File(Renderer& renderer);
    void Unfile(Renderer& renderer);
    void Watch(Renderer& renderer);
    void Unwatch(Renderer& renderer);

    std::vector<Renderer*> m_renderers;
    std::vector<SceneObject*> m_listedObjects;
    std::vector<KnownBounds> m_bounds;
    std::unordered_map<std::uint64_t, Square> m_squares;
    float m_reach = 0; // the most of any square
    std::vector<Renderer*> m_queue;
    std::unordered_map<const SceneObject*, Renderer*> m_watched; // the first sprite of each
    std::vector<Ref<Renderer>> m_notifying;
    std::unordered_map<const SceneObject*, SortingGroup*> m_groups;
    std::unordered_map<const SceneObject*, Renderer*> m_hosts; // those that draw their descendants
    std::vector<Kept> m_kept;
    std::vector<Listed> m_listed;
    std::vector<int> m_freeKept; // places in those tables that no sprite holds
    std::uint32_t m_ancestryVersion = 1;
    std::uint32_t m_lastSerial = 0;
};

template <class Visit>
void RenderScene::VisitFiled(const Rect& area, const Visit& visit) const {
    const double left = std::floor((area.x - m_reach) / kSquare);
    const double right = std::floor((area.x + area.width + m_reach) / kSquare);
    const double bottom = std::floor((area.y - m_reach) / kSquare);
    const double top = std::floor((area.y + area.height + m_reach) / kSquare);
    const auto visitSquare = [&](const Square& square) {
        const Rect reached{static_cast<float>(square.x) * kSquare - square.reachX,
                           static_cast<float>(square.y) * kSquare - square.reachY, kSquare + 2 * square.reachX,
                           kSquare + 2 * square.reachY};
        if (reached.Overlaps(area)) {
            // What a visit reads of a sprite's object is asked for a few sprites ahead.
            const std::vector<Filed>& sprites = square.sprites;
            for (std::size_t i = 0, count = sprites.size(); i < count; ++i) {
                if (i + 8 < count) {
                    sprites[i + 8].object->PrefetchState();
                }
                visit(sprites[i]);
            }
        }
    };
    // A view over much of the world looks through the squares there are rather than those it could reach.
    if (!((right - left + 1) * (top - bottom + 1) < static_cast<double>(m_squares.size()))) {
        for (const auto& [key, square] : m_squares) {
            visitSquare(square);
        }
        return;
    }
    for (auto y = static_cast<int>(bottom); y <= static_cast<int>(top); ++y) {
        for (auto x = static_cast<int>(left); x <= static_cast<int>(right); ++x) {
            const auto found = m_squares.find(KeyOf(x, y));
            if (found != m_squares.end()) {
                visitSquare(found->second);
            }
        }
    }
}

} // namespace engine
