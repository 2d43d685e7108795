#pragma once

#include "engine/canvas/pointer_event.h"
#include "engine/prelude.h"

#include <functional>

namespace engine {
class BoxCollider;
class Image;
} // namespace engine

namespace WqKit::UI {

// Fills its parent with a flat colour behind a modal panel, stops the pointers there, and reports clicks on itself.
class ModalOverlay : public Component, public engine::IPointerClickHandler {
public:
    void Describe(Fields& fields) override;

    // Unlike SetEnabled, this switches the image and the collider too.
    void SetOverlayEnabled(bool enabled);
    void OnClick();
    void OnPointerClick(engine::PointerEvent&) override { OnClick(); }

    Color color = Color::Clear();
    // Whether it stops hit tests in the world as well.
    bool addCollider = true;
    std::function<void()> clickHandler;

private:
    void OnStarted() override;
    void OnDestroyed() override;
    void CreateView();
    void CreateCollider();

    Ref<engine::Image> m_view;
    Ref<engine::BoxCollider> m_collider;
    bool m_isNewView = false;
    bool m_isNewCollider = false;
};

} // namespace WqKit::UI

using WqKit::UI::ModalOverlay;
