#pragma once

#include <unordered_map>
#include <vector>

#include "engine/render/renderer.h"

namespace engine {

// The live renderers and sorting groups, kept by those components themselves.
class RenderScene {
public:
    static RenderScene& Instance();

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    void Add(SortingGroup& group);
    void Remove(SortingGroup& group);
    std::uint32_t NextSerial() { return ++m_lastSerial; }

    // What culling last found of a sprite: the rectangle that it covers in its object's space and in the world,
    // and the object's placement version then. It holds while neither has changed; a new listing knows nothing.
    struct KnownBounds {
        Rect local;
        Rect world;
        std::uint32_t version = 0;
        bool known = false;
    };

    const std::vector<Renderer*>& Renderers() const { return m_renderers; }
    // The object of each of those, at the same place.
    const std::vector<SceneObject*>& ListedObjects() const { return m_listedObjects; }
    // And what culling knows of its bounds, at the same place again.
    std::vector<KnownBounds>& Bounds() { return m_bounds; }
    // Brings up to date what the renderer knows of the groups and canvases above it.
    void FindAncestry(Renderer& renderer) const {
        if (renderer.m_ancestryVersion != m_ancestryVersion) {
            SearchAncestry(renderer);
        }
    }
    // The nearest group on `object` or above it.
    SortingGroup* GroupOf(const SceneObject* object) const;

private:
    RenderScene();

    void SearchAncestry(Renderer& renderer) const;
    static void SendVisibilityNotices();

    std::vector<Renderer*> m_renderers;
    std::vector<SceneObject*> m_listedObjects;
    std::vector<KnownBounds> m_bounds;
    std::vector<Ref<Renderer>> m_notifying;
    std::unordered_map<const SceneObject*, SortingGroup*> m_groups;
    std::unordered_map<const SceneObject*, Renderer*> m_hosts; // those that draw their descendants
    std::uint32_t m_ancestryVersion = 1;
    std::uint32_t m_lastSerial = 0;
};

} // namespace engine
