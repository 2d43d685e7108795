#include "engine/render/render_scene.h"

#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace engine {

RenderScene& RenderScene::Instance() {
    static auto* scene = new RenderScene; // never freed: components may outlive every static
    return *scene;
}

RenderScene::RenderScene() {
    World::On(Phase::Render).Subscribe(&SendVisibilityNotices);
}

void RenderScene::Add(Renderer& renderer) {
    if (renderer.m_slot >= 0) {
        return;
    }
    renderer.m_slot = static_cast<int>(m_renderers.size());
    renderer.m_listedObject = &*renderer.Object();
    renderer.m_ancestryVersion = 0;
    m_renderers.push_back(&renderer);
    m_listedObjects.push_back(renderer.m_listedObject);
    m_bounds.emplace_back();
    if (renderer.m_drawsDescendants) {
        m_hosts[renderer.m_listedObject] = &renderer;
        ++m_ancestryVersion;
    }
    if (renderer.m_notifiesVisibility) {
        m_notifying.emplace_back(&renderer);
    }
}

void RenderScene::Remove(Renderer& renderer) {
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
    if (renderer.m_drawsDescendants) {
        m_hosts.erase(renderer.m_listedObject);
        ++m_ancestryVersion;
    }
    if (renderer.m_notifiesVisibility) {
        std::erase(m_notifying, &renderer);
    }
}

void RenderScene::Add(SortingGroup& group) {
    group.m_listedObject = &*group.Object();
    m_groups[group.m_listedObject] = &group;
    ++m_ancestryVersion;
}

void RenderScene::Remove(SortingGroup& group) {
    if (group.m_listedObject) {
        m_groups.erase(std::exchange(group.m_listedObject, nullptr));
        ++m_ancestryVersion;
    }
}

SortingGroup* RenderScene::GroupOf(const SceneObject* object) const {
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
    for (const Ref<Renderer>& renderer : std::vector(Instance().m_notifying)) {
        if (renderer && renderer->IsVisibleTo(cameras) != renderer->m_wasVisible) {
            renderer->m_wasVisible = !renderer->m_wasVisible;
            renderer->Object()->NotifyVisibility(renderer->m_wasVisible);
            cameras = Camera::All();
        }
    }
}

} // namespace engine
