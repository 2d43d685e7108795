#pragma once

#include <bit>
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
    // Changes with every change that this scene hears of: a renderer listed or left out, a sprite moved, reshaped or
    // restyled, or a sorting group come or gone. While it stands, what a frame recorded of its filed sprites holds.
    std::uint64_t Changes() const { return m_changes; }
    // A sprite's picture, size or flip has changed.
    void Reshaped(Renderer& renderer);
    // What a renderer's listing reads of it has changed, or of the objects above it: its colour, material or sorting,
    // how it is drawn, or its parent.
    void Restyled(Renderer& renderer);

    // What a listed sprite keeps of its last drawing, found again when the placement version that it was made at is
    // not its object's, with the paint that drawing it as it was takes. For a sprite that is walked, which culling
    // does not file by its placement, the depth that its object's matrix gave it at a placement version too. It lies
    // on two lines of the processor's cache, which are read together, and all that drawing a filed sprite that
    // stands still reads of it.
    struct alignas(128) Kept {
        KeptPicture picture;
        Color color;
        const Material* material = nullptr;
        std::uint32_t depthPlacement = 0;
        std::uint32_t depth = 0;
        bool depthKnown = false;
    };
    // The sprite's place in the table of what sprites keep, made when a listed sprite is filed or first asks, and
    // given up when it leaves the list.
    int KeepingSlot(Renderer& sprite);
    Kept& Keep(Renderer& sprite) { return KeptAt(KeepingSlot(sprite)); }
    Kept& KeptAt(int at) { return m_kept[static_cast<std::size_t>(at)]; }
    std::uint32_t AncestryVersion() const { return m_ancestryVersion; }

    // A filed sprite, with what it covers in the world, its object's layer, placement version and depth when it was
    // filed, and its place in the table of what sprites keep; and what a frame's listing takes of it, its place in
    // the drawing order. Whatever changes the first files it again; what the sprite's setters or the scene's groups
    // change of the rest is found again from the sprite when `ancestry` is not the scene's. So a filed sprite that
    // stands still is culled and listed from this alone, which culling walks square by square, and nothing of the
    // sprite or its object is read.
    struct Filed {
        Rect world;
        Renderer* renderer;
        SceneObject* object;
        SortingGroup* group = nullptr;
        std::uint64_t order = 0; // its sorting layer, order and material's queue, packed as the frame sorts them
        unsigned layer;
        int kept;
        std::uint32_t placement;
        std::uint32_t depth; // as `FarFirst` gives it
        std::uint32_t serial = 0;
        std::uint32_t ancestry = 0; // the scene's ancestry version when the listing was found; never 0
        bool keptWhole = false;
        bool drawnByAncestor = false;
    };
    // The bits of the object's z, turned so that a larger z gives a smaller number, as the frame sorts by them.
    static std::uint32_t FarFirst(const SceneObject& object) {
        const auto bits = std::bit_cast<std::uint32_t>(object.WorldMatrix()[3][2] + 0.0f);
        return (bits >> 31) != 0 ? bits : bits ^ 0x7FFF'FFFFu;
    }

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
    void VisitFiled(const Rect& area, const Visit& visit);

    // Near a view, a view that pans or widens comes to show what the squares there hold a few frames later, and an
    // atlas started afresh has forgotten the places of what it showed before: this reads ahead the pictures without a
    // place of the filed sprites on `layers` in the squares that reach within `near`, and outside `visible`. A square
    // is looked through as it comes near a view, and again once the atlas starts afresh or a sprite comes to it or
    // takes another picture, or a few seconds of the game's time on, since what is read ahead is let go of once it has
    // waited a while unshown; not in each frame in which it stays near. `BeginLooksNear` begins a frame's looks.
    void BeginLooksNear() { ++m_looksNear; }
    void ReadAheadNear(const Rect& visible, const Rect& near, std::uint32_t layers);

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
        // The frame of looks near the views in which it was last near one, and the atlas's generation when its
        // sprites' pictures were read ahead, or 0 since a sprite came to it or took another picture, and the game's
        // time then.
        std::uint64_t nearIn = 0;
        std::uint32_t lookedIn = 0;
        double lookedAt = 0;
    };

    RenderScene();

    // Calls `visit` with each square whose sprites may reach into `area`.
    template <class Visit>
    void VisitSquares(const Rect& area, const Visit& visit);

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
    // The squares that hold sprites or have held them, which none leaves, side by side so that a view over much of
    // the world walks them from one to the next; and where each lies there, by its key.
    std::vector<Square> m_squares;
    std::unordered_map<std::uint64_t, std::size_t> m_squareAt;
    float m_reach = 0; // the most of any square
    std::vector<Renderer*> m_queue;
    std::unordered_map<const SceneObject*, Renderer*> m_watched; // the first sprite of each
    std::vector<Ref<Renderer>> m_notifying;
    std::unordered_map<const SceneObject*, SortingGroup*> m_groups;
    std::unordered_map<const SceneObject*, Renderer*> m_hosts; // those that draw their descendants
    std::vector<Kept> m_kept;
    std::vector<int> m_freeKept; // places in that table that no sprite holds
    std::uint32_t m_ancestryVersion = 1;
    std::uint32_t m_lastSerial = 0;
    std::uint64_t m_changes = 0;
    std::uint64_t m_looksNear = 1;
};

template <class Visit>
void RenderScene::VisitFiled(const Rect& area, const Visit& visit) {
    VisitSquares(area, [&](Square& square) {
        for (Filed& sprite : square.sprites) {
            visit(sprite);
        }
    });
}

template <class Visit>
void RenderScene::VisitSquares(const Rect& area, const Visit& visit) {
    const double left = std::floor((area.x - m_reach) / kSquare);
    const double right = std::floor((area.x + area.width + m_reach) / kSquare);
    const double bottom = std::floor((area.y - m_reach) / kSquare);
    const double top = std::floor((area.y + area.height + m_reach) / kSquare);
    const auto visitSquare = [&](Square& square) {
        const Rect reached{static_cast<float>(square.x) * kSquare - square.reachX,
                           static_cast<float>(square.y) * kSquare - square.reachY, kSquare + 2 * square.reachX,
                           kSquare + 2 * square.reachY};
        if (reached.Overlaps(area)) {
            visit(square);
        }
    };
    // A view over much of the world looks through the squares there are rather than those it could reach.
    if (!((right - left + 1) * (top - bottom + 1) < static_cast<double>(m_squares.size()))) {
        // The sprites of a square lie apart from it, and are asked for before it is reached.
        for (std::size_t i = 0, count = m_squares.size(); i < count; ++i) {
            if (i + 2 < count) {
                const auto* ahead = reinterpret_cast<const char*>(m_squares[i + 2].sprites.data());
                for (std::size_t offset = 0; offset < 4 * 64; offset += 64) {
                    __builtin_prefetch(ahead + offset);
                }
            }
            visitSquare(m_squares[i]);
        }
        return;
    }
    for (auto y = static_cast<int>(bottom); y <= static_cast<int>(top); ++y) {
        for (auto x = static_cast<int>(left); x <= static_cast<int>(right); ++x) {
            const auto found = m_squareAt.find(KeyOf(x, y));
            if (found != m_squareAt.end()) {
                visitSquare(m_squares[found->second]);
            }
        }
    }
}

} // namespace engine
