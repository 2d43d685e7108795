#pragma once

#include "engine/scene/scene_object.h"

namespace engine {

// What one finger, or the mouse, is doing to the UI. Positions are screen pixels from the lower left corner.
struct PointerEvent {
    int pointerId = 0;
    Vector2 position{0};
    Vector2 delta{0}; // since the last frame
    Vector2 pressPosition{0};
    float wheelNotches = 0;
    bool dragging = false;
    // Clear it to keep the release from counting as a click.
    bool eligibleForClick = false;

    Ref<SceneObject> hit;     // the topmost object under the pointer
    Ref<SceneObject> pressed; // the object that took the press
    Ref<SceneObject> dragged; // the object that takes the drag
};

// A component derives from these to hear of pointers. An event goes to the object that was hit or else the nearest one
// above it with such a handler, and there to every enabled component that has one.

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEvent& event) = 0;
};

// Goes to the object that took the press, wherever the pointer is by then; also when another object starts a drag.
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEvent& event) = 0;
};

struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEvent& event) = 0;
};

// Unlike the others, these go to every object on the way up from the one that is hit.
struct IPointerHoverHandler {
    virtual ~IPointerHoverHandler() = default;
    virtual void OnPointerEnter(PointerEvent&) {}
    virtual void OnPointerExit(PointerEvent&) {}
};

struct IDragHandler {
    virtual ~IDragHandler() = default;
    // One that says no leaves the drag to those above it.
    virtual bool TakesDrags() const { return true; }
    // The press that may become a drag.
    virtual void OnPotentialDrag(PointerEvent&) {}
    virtual void OnBeginDrag(PointerEvent&) {}
    virtual void OnDrag(PointerEvent& event) = 0;
    virtual void OnEndDrag(PointerEvent&) {}
};

// Goes to the object under the pointer just before the drag ends. The dragged object must let rays through.
struct IDropHandler {
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEvent& event) = 0;
};

struct IWheelHandler {
    virtual ~IWheelHandler() = default;
    virtual void OnWheel(PointerEvent& event) = 0;
};

// Something that rays can hit.
struct IRaycastTarget {
    virtual ~IRaycastTarget() = default;
    // `localPoint` is in the space of its object.
    virtual bool IsHit(Vector2 localPoint) const = 0;
};

// Lets rays pass through its object and all below it, at the points that it refuses.
struct IRaycastFilter {
    virtual ~IRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 screenPoint) const = 0;
};

} // namespace engine
