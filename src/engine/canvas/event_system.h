#pragma once

#include "engine/canvas/pointer_event.h"

#include <vector>

namespace engine {

// Turns the frame's touches into pointer events for the canvases, before the components update.
class EventSystem {
public:
    // The UI objects at a screen point, the topmost first; then the colliders in the main camera's view that have a
    // pointer handler.
    static std::vector<Ref<SceneObject>> RaycastAll(Vector2 screenPoint);
    static Ref<SceneObject> Raycast(Vector2 screenPoint);
    // The object that would take a click there; empty when there is none.
    static Ref<SceneObject> ClickTargetAt(Vector2 screenPoint);

    // As it stood before this frame's events, so a tap that closes a panel does not fall through it. With no such
    // finger down, 0 asks about the mouse.
    static bool IsPointerOverUi(int fingerId = 0);

    // While it is off, presses in progress are called off and no new ones reach the UI.
    static bool IsEnabled();
    static void SetEnabled(bool enabled);
    // Whether a second finger can press things too. Off by default, so that two buttons never fire together.
    static void SetMultiTouch(bool allowed);
    // A second click on the same object within so many real seconds is dropped. 0, the default, drops none.
    static void SetRepeatClickInterval(float seconds);

    static void Update();
};

} // namespace engine
