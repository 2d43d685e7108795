#pragma once

#include "engine/canvas/pointer_event.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/event.h"

namespace engine {

// Moves its content behind a viewport by drag and wheel, with inertia and springy ends. A drag across its own
// direction goes to the scroll view around it.
class ScrollView : public Component, public IRaycastTarget, public IDragHandler, public IWheelHandler {
public:
    enum class Ends { Elastic, Clamped, Unrestricted };

    void Describe(Fields& fields) override;

    bool horizontal = false;
    bool vertical = true;
    Ends ends = Ends::Elastic;
    bool inertia = true;
    // Units a second.
    Vector2 velocity{0};

    // With the normalised position, once in each frame in which the content has moved.
    Event<Vector2> Scrolled;

    const Ref<RectTransform>& Content() const { return m_content; }
    void SetContent(const Ref<RectTransform>& content) { m_content = content; }
    // Its own rectangle, unless the template names another.
    Ref<RectTransform> Viewport() const { return m_viewport ? m_viewport : RectTransform::Of(Object()); }

    // 0 shows the content's left or lower end, and 1 its right or upper end.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float HorizontalPosition() const { return NormalizedPosition().x; }
    float VerticalPosition() const { return NormalizedPosition().y; }
    void SetHorizontalPosition(float position) { SetAxisPosition(0, position); }
    void SetVerticalPosition(float position) { SetAxisPosition(1, position); }
    // Brings something in the content as near to the middle of the viewport as the ends allow.
    void CenterOn(const Ref<RectTransform>& item);
    void StopMovement() { velocity = m_wheelTravel = {0, 0}; }
    bool IsDragging() const { return m_dragging; }

    bool IsHit(Vector2 localPoint) const override;
    void OnPotentialDrag(PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnWheel(PointerEvent& event) override;

protected:
    void OnLoaded() override { RectTransform::Of(Object()); }
    void OnDisabled() override;

private:
    void LateUpdate() override;

    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    Ref<ScrollView> OuterViewAlong(int axis) const;
    Rect ContentInView() const;
    Vector2 WayBack(Vector2 move) const;
    void MoveContent(Vector2 move);
    void SetAxisPosition(int axis, float position);
    void Coast(float seconds);
    void ShowThumb() const;

    Ref<RectTransform> m_content;
    Ref<RectTransform> m_viewport;
    Ref<RectTransform> m_thumb; // stretched over the part of its parent that stands for the view

    bool m_dragging = false;
    Ref<ScrollView> m_handedTo;
    Vector2 m_grabPoint{0};
    Vector2 m_dragged{0}; // how far this drag has moved the content
    Vector2 m_draggedLastFrame{0};
    Vector2 m_wheelTravel{0}; // still to go
    Rect m_reported;
};

} // namespace engine
