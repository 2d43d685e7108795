#pragma once

#include "engine/canvas/graphic.h"
#include "engine/core/event.h"
#include "engine/scene/fields.h"

namespace engine {

// Something that the player operates. Its rectangle takes pointers, as do the graphics below it. These darken while it
// is pressed and turn grey while it is not interactable.
class Control : public Component, public IRaycastTarget, public IPointerDownHandler, public IPointerUpHandler {
public:
    void Describe(Fields& fields) override;

    bool interactable = true;
    bool darkensWhenPressed = true;
    bool greysWhenDisabled = true;
    // Widens the rectangle for pointers.
    float reach = 0;

    // Also asks the canvas groups above.
    bool IsInteractable() const;
    bool IsPressed() const { return m_pressed; }
    Shade CurrentShade() const;

    bool IsHit(Vector2 localPoint) const override;
    void OnPointerDown(PointerEvent&) override { m_pressed = IsInteractable(); }
    void OnPointerUp(PointerEvent&) override { m_pressed = false; }

protected:
    void OnLoaded() override { RectTransform::Of(Object()); }
    void OnDisabled() override { m_pressed = false; }

private:
    bool m_pressed = false;
};

} // namespace engine
