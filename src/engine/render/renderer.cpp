/*
 * Keeps the state shared by everything that draws, and its listing in the one `RenderScene`.
 * Enabling lists a renderer or sorting group; disabling or destroying takes it out. Setters of
 * looks go through `Restyled`, which tells the scene and the object, while setters of flags take
 * the renderer out of the listing and put it back.
 */
#include "engine/render/renderer.h"

#include "engine/render/camera.h"
#include "engine/render/render_scene.h"
#include "engine/scene/fields.h"

namespace engine {

REGISTER_COMPONENT(SortingGroup);

Renderer::Renderer() : m_serial(RenderScene::Instance().NextSerial()) {}

Renderer::~Renderer() {
    RenderScene::Instance().Remove(*this);
}

void Renderer::Describe(Fields& fields) {
    fields.Add("color", m_color);
    fields.Add("material", m_material);
    fields.Add("sortingLayer", m_sortingLayer);
    fields.Add("sortingOrder", m_sortingOrder);
    fields.Add("notifiesVisibility", m_notifiesVisibility);
}

void Renderer::SetColor(const Color& color) {
    if (color != m_color) {
        m_color = color;
        Restyled();
    }
}

void Renderer::SetMaterial(Shared<Material> material) {
    if (material != m_material) {
        m_material = std::move(material);
        Restyled();
    }
}

// The copy may be changed in ways that the listing reads, such as its queue, so asking for it counts as a change.
const Shared<Material>& Renderer::OwnMaterial() {
    // The null test is needed when the material and the own copy are both null: they compare
    // equal, and no copy would be made.
    if (!m_material || m_material != m_ownMaterial) {
        m_material = m_ownMaterial = (m_material ? m_material : Material::Default())->Copy();
    }
    Restyled();
    return m_material;
}

void Renderer::SetSortingLayer(SortingLayer layer) {
    if (layer != m_sortingLayer) {
        m_sortingLayer = layer;
        Restyled();
    }
}

void Renderer::SetSortingOrder(int order) {
    if (order != m_sortingOrder) {
        m_sortingOrder = order;
        Restyled();
    }
}

void Renderer::Restyled() {
    // Below zero the scene's table holds no drawing of it; the object is told of the change either
    // way.
    if (m_keptAt >= 0) {
        RenderScene::Instance().Restyled(*this);
    }
    if (const Ref<SceneObject>& object = Object()) {
        object->NoteChange();
    }
}

void Renderer::OnParentChanged() {
    // Zeroed so that the group and ancestor found under the old parent no longer pass for current.
    m_ancestryVersion = 0;
    Restyled();
}

const Rect* Renderer::CullingRect(KnownBounds& known) const {
    const Rect local = LocalRect();
    const std::uint32_t version = PlacementVersion();
    // The version catches a moved object, the rectangle a changed shape. The result points into
    // `known`, so it lasts no longer than the caller keeps that.
    if (!known.known || known.version != version || known.local != local) {
        known = {local, ToWorld().Around(local), version, true};
    }
    return &known.world;
}

Bounds Renderer::WorldBounds() const {
    const Rect world = ToWorld().Around(LocalRect());
    return {Vector3(world.Center(), Object()->Position().z), Vector3(world.Size(), 0)};
}

bool Renderer::IsVisible() const {
    return IsVisibleTo(Camera::All());
}

bool Renderer::IsVisibleTo(std::span<const Ref<Camera>> cameras) const {
    const auto sees = [this](const Ref<Camera>& camera) {
        return camera->SeesLayer(Object()->Layer()) && MayShowIn(camera->VisibleRect());
    };
    // An overlay needs no camera to see it; for any other renderer an empty span gives false.
    return IsActiveAndEnabled() && (m_overlay || std::ranges::any_of(cameras, sees));
}

void Renderer::SetNotifiesVisibility(bool notifies) {
    RenderScene::Instance().Remove(*this);
    m_notifiesVisibility = notifies;
    if (IsActiveAndEnabled()) {
        RenderScene::Instance().Add(*this);
    }
}

void Renderer::SetDrawsDescendants(bool draws) {
    if (draws == m_drawsDescendants) {
        return;
    }
    RenderScene::Instance().Remove(*this);
    m_drawsDescendants = draws;
    if (IsActiveAndEnabled()) {
        RenderScene::Instance().Add(*this);
    }
}

void Renderer::SetOverlay(bool overlay) {
    if (overlay == m_overlay) {
        return;
    }
    // Taken out while the old flag still stands, since a sprite is filed by square or walked by
    // slot according to it. A disabled one is listed only once enabled.
    RenderScene::Instance().Remove(*this);
    m_overlay = overlay;
    if (IsActiveAndEnabled()) {
        RenderScene::Instance().Add(*this);
    }
}

void Renderer::OnEnabled() {
    RenderScene::Instance().Add(*this);
}

void Renderer::OnDisabled() {
    RenderScene::Instance().Remove(*this);
    // Cleared as it is read, so that the object hears once, and only if it was visible.
    if (std::exchange(m_wasVisible, false)) {
        Object()->NotifyVisibility(false);
    }
}

SortingGroup::SortingGroup() : m_serial(RenderScene::Instance().NextSerial()) {}

SortingGroup::~SortingGroup() {
    RenderScene::Instance().Remove(*this);
}

void SortingGroup::Describe(Fields& fields) {
    fields.Add("sortingLayer", sortingLayer);
    fields.Add("sortingOrder", sortingOrder);
}

void SortingGroup::OnEnabled() {
    RenderScene::Instance().Add(*this);
}

void SortingGroup::OnDisabled() {
    RenderScene::Instance().Remove(*this);
}

} // namespace engine
