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

    Drawn<bool> interactable = true;
    Drawn<bool> darkensWhenPressed = true;
    Drawn<bool> greysWhenDisabled = true;
    // Widens the rectangle for pointers.
    float reach = 0;

    // Also asks the canvas groups above.
    bool IsInteractable() const;
    bool IsPressed() const { return m_pressed; }
    Shade CurrentShade() const;

    bool IsHit(Vector2 localPoint) const override;
    void OnPointerDown(PointerEvent&) override { SetPressed(IsInteractable()); }
    void OnPointerUp(PointerEvent&) override { SetPressed(false); }

protected:
    void OnLoaded() override { RectTransform::Of(Object()); }
    void OnDisabled() override { SetPressed(false); }

private:
    // The graphics below it show it.
    void SetPressed(bool pressed) {
        if (std::exchange(m_pressed, pressed) != pressed)
            Object()->NoteChange();
    }

    bool m_pressed = false;
};

} // namespace engine
