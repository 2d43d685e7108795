/*
 * Covers its object with a stretched image of one colour and passes clicks to a handler. On start
 * it makes the view, then the collider, which takes its size from the view, and last applies the
 * enabled state to both. When destroyed, it removes only the components it added itself.
 */
#include "core/wq/modal_overlay.h"

#include "core/extensions/custom_extension.h"
#include "engine/canvas/image.h"
#include "engine/physics/collider.h"

using engine::BoxCollider, engine::Image;

namespace WqKit::UI {

REGISTER_COMPONENT(ModalOverlay);

void ModalOverlay::Describe(Fields& fields) {
    fields.Add("color", color);
    fields.Add("addCollider", addCollider);
}

void ModalOverlay::SetOverlayEnabled(bool enabled) {
    SetEnabled(enabled);
    // Both are null before the start, and OnStarted then applies the state.
    if (m_view)
        m_view->SetEnabled(enabled);
    if (m_collider)
        m_collider->SetEnabled(enabled);
}

void ModalOverlay::OnClick() {
    // A copy, since the handler may replace itself.
    if (const auto handler = clickHandler)
        handler();
}

void ModalOverlay::OnStarted() {
    CreateView();
    if (addCollider)
        CreateCollider();
    SetOverlayEnabled(IsEnabled());
}

void ModalOverlay::OnDestroyed() {
    if (m_isNewView)
        Destroy(m_view);
    if (m_isNewCollider)
        Destroy(m_collider);
}

void ModalOverlay::CreateView() {
    // Asked before the next line, after which an image is there in either case.
    m_isNewView = !GetComponent<Image>();
    m_view = Object()->GetOrAddComponent<Image>();
    m_view->picture = AssetManager::GetSmallTexture(color);
    m_view->SetMaterial(AssetManager::SpritesDefaultMaterial());
    m_view->mode = Image::Mode::Stretch;
    m_view->GetRectTransform()->Stretch();
}

void ModalOverlay::CreateCollider() {
    m_isNewCollider = !GetComponent<BoxCollider>();
    m_collider = Object()->GetOrAddComponent<BoxCollider>();
    m_collider->SetSize(m_view->GetRectTransform()->Size());
    // Takes back the object's own shift from its parent.
    m_collider->SetOffset(-Object()->LocalPosition());
}

} // namespace WqKit::UI
