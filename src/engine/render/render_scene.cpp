/*
 * Sorts the live renderers for culling: sprites are filed by world square, and other renderers
 * stand in a list walked whole. Add watches and queues a sprite that is no overlay, and later
 * changes to its object, picture, size or flip queue it again. FileChanged must run before the
 * squares are visited, since it alone turns the queue into filed places. Each renderer carries its
 * own indices into these tables, negative when absent, so leaving one takes no search. The
 * counters m_changes and m_ancestryVersion show when something remembered from the scene is out of
 * date.
 */
#include "engine/render/render_scene.h"

#include "engine/render/atlas.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/game_time.h"
#include "engine/scene/world.h"

namespace engine {

RenderScene& RenderScene::Instance() {
    static auto* scene = new RenderScene; // never freed: components may outlive every static
    return *scene;
}

RenderScene::RenderScene() {
    World::On(Phase::Render).Subscribe(&SendVisibilityNotices);
    SceneObject::SetCullingListener(&ObjectChanged);
}

void RenderScene::Add(Renderer& renderer) {
    if (renderer.m_listed) {
        return;
    }
    ++m_changes;
    renderer.m_listed = true;
    // Held until Remove, which must erase the host and watch entries under the very object they
    // were made for.
    renderer.m_listedObject = &*renderer.Object();
    // The scene's version starts at 1, so 0 makes the next FindAncestry search afresh.
    renderer.m_ancestryVersion = 0;
    if (renderer.m_isSprite && !renderer.m_overlay) {
        Watch(renderer);
        Queue(renderer);
    } else {
        Walk(renderer);
    }
    if (renderer.m_drawsDescendants) {
        m_hosts[renderer.m_listedObject] = &renderer;
        ++m_ancestryVersion;
    }
    if (renderer.m_notifiesVisibility) {
        m_notifying.emplace_back(&renderer);
    }
}

void RenderScene::Remove(Renderer& renderer) {
    if (!renderer.m_listed) {
        return;
    }
    ++m_changes;
    renderer.m_listed = false;
    if (renderer.m_keptAt >= 0) {
        // The slot's old contents stay until KeepingSlot hands it out again and clears them.
        m_freeKept.push_back(std::exchange(renderer.m_keptAt, -1));
    }
    StopWalking(renderer);
    Unfile(renderer);
    Unqueue(renderer);
    Unwatch(renderer);
    if (renderer.m_drawsDescendants) {
        m_hosts.erase(renderer.m_listedObject);
        ++m_ancestryVersion;
    }
    if (renderer.m_notifiesVisibility) {
        std::erase(m_notifying, &renderer);
    }
}

void RenderScene::Reshaped(Renderer& renderer) {
    ++m_changes;
    if (renderer.m_keptAt >= 0) {
        // What was kept of the last drawing shows the old picture, size or flip, and a still
        // object's placement version would not give that away.
        KeptAt(renderer.m_keptAt).picture.Forget();
    }
    Restyled(renderer); // whether it is kept whole goes with its picture
    if (renderer.m_filedAt >= 0) {
        // Makes ReadAheadNear look through the square again, as the new picture may have no place
        // in the atlas yet.
        m_squares[renderer.m_square].lookedIn = 0;
        Queue(renderer);
    }
}

void RenderScene::Restyled(Renderer& renderer) {
    ++m_changes;
    if (renderer.m_filedAt >= 0) {
        m_squares[renderer.m_square].sprites[renderer.m_filedAt].ancestry = 0;
    }
}

// A freed slot is reused before the table grows. Growing may move the table, so a Kept reference
// taken earlier must not be used after a call that can add a slot.
int RenderScene::KeepingSlot(Renderer& sprite) {
    if (sprite.m_keptAt < 0) {
        if (m_freeKept.empty()) {
            sprite.m_keptAt = static_cast<int>(m_kept.size());
            m_kept.emplace_back();
        } else {
            sprite.m_keptAt = m_freeKept.back();
            m_freeKept.pop_back();
            KeptAt(sprite.m_keptAt) = {};
        }
    }
    return sprite.m_keptAt;
}

void RenderScene::Walk(Renderer& renderer) {
    if (renderer.m_slot >= 0) {
        return;
    }
    renderer.m_slot = static_cast<int>(m_renderers.size());
    m_renderers.push_back(&renderer);
    m_listedObjects.push_back(renderer.m_listedObject);
    m_bounds.emplace_back();
}

// The last entry fills the gap in all three vectors, which must stay in step: with five walked,
// removing slot 1 moves slot 4 there. The renderer's own slot is cleared last, because when it is
// itself the last entry, the first step writes to it.
void RenderScene::StopWalking(Renderer& renderer) {
    if (renderer.m_slot < 0) {
        return;
    }
    m_renderers.back()->m_slot = renderer.m_slot;
    m_renderers[renderer.m_slot] = m_renderers.back();
    m_renderers.pop_back();
    m_listedObjects[renderer.m_slot] = m_listedObjects.back();
    m_listedObjects.pop_back();
    m_bounds[renderer.m_slot] = m_bounds.back();
    m_bounds.pop_back();
    renderer.m_slot = -1;
}

void RenderScene::Queue(Renderer& renderer) {
    ++m_changes;
    if (renderer.m_queuedAt < 0) {
        renderer.m_queuedAt = static_cast<int>(m_queue.size());
        m_queue.push_back(&renderer);
    }
}

void RenderScene::Unqueue(Renderer& renderer) {
    if (renderer.m_queuedAt < 0) {
        return;
    }
    m_queue.back()->m_queuedAt = renderer.m_queuedAt;
    m_queue[renderer.m_queuedAt] = m_queue.back();
    m_queue.pop_back();
    renderer.m_queuedAt = -1;
}

// Sprites on one object form a chain through m_nextOnObject, the newest first; a new map entry
// starts as null, which ends the chain.
void RenderScene::Watch(Renderer& renderer) {
    Renderer*& first = m_watched[renderer.m_listedObject];
    renderer.m_nextOnObject = first;
    first = &renderer;
    renderer.m_watchesObject = true;
    renderer.m_listedObject->WatchForCulling(true);
}

void RenderScene::Unwatch(Renderer& renderer) {
    if (!std::exchange(renderer.m_watchesObject, false)) {
        return;
    }
    renderer.m_listedObject->WatchForCulling(false);
    const auto found = m_watched.find(renderer.m_listedObject);
    // Following the links rather than the sprites lets the first one be taken out like any other,
    // since its link is the map's own value.
    for (Renderer** link = &found->second; *link; link = &(*link)->m_nextOnObject) {
        if (*link == &renderer) {
            *link = renderer.m_nextOnObject;
            break;
        }
    }
    renderer.m_nextOnObject = nullptr;
    if (!found->second) {
        m_watched.erase(found);
    }
}

void RenderScene::ObjectChanged(SceneObject& object) {
    RenderScene& scene = Instance();
    const auto found = scene.m_watched.find(&object);
    if (found == scene.m_watched.end()) {
        return;
    }
    for (Renderer* sprite = found->second; sprite; sprite = sprite->m_nextOnObject) {
        // A watched sprite that is not filed is either in the queue already or walked, so it has
        // no place to renew.
        if (sprite->m_filedAt >= 0) {
            scene.Queue(*sprite);
        }
    }
}

void RenderScene::File(Renderer& renderer) {
    const Rect world = renderer.ToWorld().Around(static_cast<const Sprite&>(renderer).LocalRect());
    const Vector2 middle = world.Center();
    const float most = kSquare * kMostFiledSquares;
    // The limit is 4 squares of 4 units, so 16 each way. The test is written as a negation so that
    // a width or height that is not a number also fails it and the sprite is walked.
    if (!(world.width <= most && world.height <= most && std::isfinite(middle.x) && std::isfinite(middle.y))) {
        Unfile(renderer);
        Walk(renderer);
        return;
    }
    // Rounds down rather than towards zero, so squares on both sides of the origin are equally
    // large: a middle at (9, -1) gives square (2, -1).
    const int x = static_cast<int>(std::floor(middle.x / kSquare));
    const int y = static_cast<int>(std::floor(middle.y / kSquare));
    const std::uint64_t key = KeyOf(x, y);
    SceneObject& object = *renderer.m_listedObject;
    Filed filed{.world = world, .renderer = &renderer, .object = &object};
    // What the listing found stays with a sprite that moves.
    if (renderer.m_filedAt >= 0) {
        filed = m_squares[renderer.m_square].sprites[renderer.m_filedAt];
        filed.world = world;
    }
    filed.layer = static_cast<unsigned>(object.Layer());
    filed.kept = KeepingSlot(renderer);
    filed.placement = object.PlacementVersion();
    filed.depth = FarFirst(object);
    // The size before the push is the new square's index, and it stays valid because squares are
    // never removed.
    const auto [found, made] = m_squareAt.try_emplace(key, m_squares.size());
    if (made) {
        m_squares.push_back(Square{x, y});
    }
    const std::size_t at = found->second;
    // Comes after the old entry was copied, as Unfile drops it; the cleared m_filedAt then leads
    // to the push below.
    if (renderer.m_filedAt >= 0 && renderer.m_square != at) {
        Unfile(renderer);
    }
    Square& square = m_squares[at];
    if (renderer.m_filedAt >= 0) {
        square.sprites[renderer.m_filedAt] = filed;
    } else {
        renderer.m_square = at;
        renderer.m_filedAt = static_cast<int>(square.sprites.size());
        square.sprites.push_back(filed);
        square.lookedIn = 0;
    }
    // What it covers lies within half its size of its middle, which lies in the square.
    square.reachX = std::max(square.reachX, world.width / 2);
    square.reachY = std::max(square.reachY, world.height / 2);
    // Reaches only grow. A sprite 10 wide gives its square a reach of 5, so square 2, spanning 8
    // to 12, is tested as 3 to 17.
    m_reach = std::max({m_reach, square.reachX, square.reachY});
}

void RenderScene::ReadAheadNear(const Rect& visible, const Rect& near, std::uint32_t layers) {
    constexpr unsigned kLayers = 32; // as many as the mask has bits
    // Well within the time for which what is read ahead waits to be shown.
    constexpr double kLookedAgainAfterSeconds = 4;
    Atlas& atlas = Atlas::Instance();
    const std::uint32_t generation = atlas.Generation();
    const double now = Time::PreciseNow();
    VisitSquares(near, [&](Square& square) {
        // Near in this frame's looks or the last one's counts as having stayed near: nearIn 7
        // passes at look 8 but not at 9. It has to be worked out before nearIn is overwritten.
        const bool looked = square.nearIn + 1 >= m_looksNear && square.lookedIn == generation &&
                            now - square.lookedAt < kLookedAgainAfterSeconds;
        square.nearIn = m_looksNear;
        if (looked) {
            return;
        }
        square.lookedIn = generation;
        square.lookedAt = now;
        for (const Filed& sprite : square.sprites) {
            // The layer is checked first because shifting a 32-bit mask by 32 or more is
            // undefined.
            if (sprite.layer < kLayers && (layers >> sprite.layer & 1) != 0 && !sprite.world.Overlaps(visible)) {
                const Shared<Picture>& picture = static_cast<const Sprite&>(*sprite.renderer).Picture();
                if (picture && picture->texture) {
                    atlas.ReadAhead(*picture->texture);
                }
            }
        }
    });
}

void RenderScene::Unfile(Renderer& renderer) {
    if (renderer.m_filedAt < 0) {
        return;
    }
    std::vector<Filed>& sprites = m_squares[renderer.m_square].sprites;
    // Correct for the last sprite too, which gets its own index here before it is cleared below.
    sprites.back().renderer->m_filedAt = renderer.m_filedAt;
    sprites[renderer.m_filedAt] = sprites.back();
    sprites.pop_back();
    renderer.m_filedAt = -1;
}

void RenderScene::FileChanged() {
    // Filing reads world matrices, which changes no placement, so the queue stays as it is while it is worked off.
    for (Renderer* renderer : m_queue) {
        // Cleared so that the sprite's next change can queue it again.
        renderer->m_queuedAt = -1;
        File(*renderer);
    }
    m_queue.clear();
}

void RenderScene::Add(SortingGroup& group) {
    group.m_listedObject = &*group.Object();
    m_groups[group.m_listedObject] = &group;
    ++m_ancestryVersion;
    ++m_changes;
}

void RenderScene::Remove(SortingGroup& group) {
    if (group.m_listedObject) {
        m_groups.erase(std::exchange(group.m_listedObject, nullptr));
        ++m_ancestryVersion;
        ++m_changes;
    }
}

SortingGroup* RenderScene::GroupOf(const SceneObject* object) const {
    // Without groups the climb through the parents is skipped; otherwise the first match is the
    // nearest, starting with the object itself.
    for (; object && !m_groups.empty(); object = object->ParentPointer()) {
        if (const auto found = m_groups.find(object); found != m_groups.end()) {
            return found->second;
        }
    }
    return nullptr;
}

void RenderScene::SearchAncestry(Renderer& renderer) const {
    renderer.m_ancestryVersion = m_ancestryVersion;
    renderer.m_group = GroupOf(renderer.m_listedObject);
    renderer.m_drawnByAncestor = false;
    if (renderer.m_drawsDescendants) {
        return; // a canvas that sorts on its own, even inside another
    }
    // Starts at the renderer's own object, so one that shares its object with a host counts as
    // drawn by it.
    for (const SceneObject* object = renderer.m_listedObject; object; object = object->ParentPointer()) {
        if (m_hosts.contains(object)) {
            renderer.m_drawnByAncestor = true;
            return;
        }
    }
}

// The cameras are found once rather than for each renderer, and again only after a notice, whose listeners may have
// moved or changed them.
void RenderScene::SendVisibilityNotices() {
    std::vector<Ref<Camera>> cameras = Camera::All();
    // Goes through a copy, since a listener may add or remove renderers and so change m_notifying
    // during the loop.
    for (const Ref<Renderer>& renderer : std::vector(Instance().m_notifying)) {
        if (renderer && renderer->IsVisibleTo(cameras) != renderer->m_wasVisible) {
            // Set before the notice goes out, so that a listener finds the new state already
            // recorded.
            renderer->m_wasVisible = !renderer->m_wasVisible;
            renderer->Object()->NotifyVisibility(renderer->m_wasVisible);
            cameras = Camera::All();
        }
    }
}

} // namespace engine
