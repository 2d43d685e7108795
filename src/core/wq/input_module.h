#pragma once

#include "engine/canvas/pointer_event.h"
#include "engine/prelude.h"

#include <functional>

namespace WqKit {

// A scene's rules for pointers. Without multi-touch only one finger counts, and a click that follows another on the
// same object too quickly is dropped.
class WqStandaloneInputModule : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    bool m_multiTouchEnabled = true;
    float m_singleClickInterval = 0.2f;
};

// Turns the pointer events on its object into the match-3 board's touches, in the object's own space.
class TouchSimulator : public Component,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler,
                       public engine::IDragHandler {
public:
    using Handler = std::function<void(Vector2)>;

    void Describe(Fields& fields) override { fields.Add("longPressMeasure", m_longPressMeasure); }

    // Any of them may be empty.
    void RegisterEventHandler(Handler began, Handler moved, Handler ended, Handler longPressed);
    // Ends the touch as a release does.
    void CancelTouch();
    void SetTouchObjPos(Vector2 screenPosition);
    // Where on the screen the finger was pressed, or last moved beyond the slack of a hold.
    Vector2 PressedAt() const { return m_heldAt; }

    void OnPointerDown(engine::PointerEvent& event) override;
    void OnDrag(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent&) override { CancelTouch(); }

private:
    // Counts the hold on every frame of a press, since a finger held still sends no drag events.
    void Update() override;
    void Report(Handler handler) const;

    Handler m_onTouchBegan;
    Handler m_onTouchMoved;
    Handler m_onTouchEnded;
    Handler m_onLongPressed;
    float m_longPressMeasure = 0.6f;
    float m_longPressTime = 0;
    bool m_pressed = false;
    Vector2 m_lastTouchPos{0};
    // Where the finger was pressed, or last moved beyond the slack of a hold.
    Vector2 m_heldAt{0};
};

} // namespace WqKit

using WqKit::TouchSimulator;
