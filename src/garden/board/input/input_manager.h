#pragma once

#include "engine/prelude.h"

#include <cstdint>

class Cell;
class DrawnObject;

enum class KeyInputID { MainAction, Spacebar };

// A component with a collider that wants to hear of the pointer. Board objects are served by MasterObjectMover instead.
class ISceneObjectInputListener {
public:
    virtual ~ISceneObjectInputListener() = default;

    virtual void On_SceneObject_Tapped() = 0;
    virtual void On_SceneObject_DoubleTapped() = 0;
    virtual void On_SceneObject_Held() = 0;
    virtual void On_SceneObject_Released() = 0;
    virtual void On_SceneObject_Hovered() = 0;
};

// The garden's view of the pointer: where it is, what lies under it, and how it pinches. The first finger is the
// pointer, or the mouse when there is none.
class InputManager {
public:
    static constexpr float kFingerZoomConversionFactor = 2.5f;
    static constexpr float k_screenInchesToInitiateObjectDrag = 0.1f;

    // Whether objects can be selected and dragged.
    static inline bool allowDrag = true;
    static inline bool IsZoomDisabled = false;

    // The frame's steps: one of the first two, then the camera's, then FinalUpdate.
    static void LateUpdate_PlayingState();
    static void LateUpdate_WorldMap();
    static void FinalUpdate();
    static void UpdateTouches();
    static void UpdateSceneObjectTaps();

    // Whole screen pixels from the lower left, and fractions of the screen
    static int MouseFingerX();
    static int MouseFingerY();
    static Vector2 MouseFingerPosition() { return {MouseFingerX(), MouseFingerY()}; }
    static float MouseFingerXPercent();
    static float MouseFingerYPercent();
    static Vector2 Touch0Position();
    static Vector2 Touch1Position();
    static int FingerCount();
    static float ScreenToInches(float pixels);

    static Vector3 MouseFingerPositionWorldSpace();
    static float MouseFingerX_WorldSpace() { return MouseFingerPositionWorldSpace().x; }
    static float MouseFingerY_WorldSpace() { return MouseFingerPositionWorldSpace().y; }

    // At the end of the last frame, and the way since
    static Vector2 LastMouseFingerPosition();
    static int LastMouseX() { return engine::TruncateToInt(LastMouseFingerPosition().x); }
    static int LastMouseY() { return engine::TruncateToInt(LastMouseFingerPosition().y); }
    static Vector3 LastMousePositionWorldSpace();
    static Vector2 MouseFingerFrameDisplacement() { return MouseFingerPosition() - LastMouseFingerPosition(); }
    static Vector3 MouseFingerFrameDisplacementWorldSpace();
    static bool MouseFingerMovementIsDrag();

    // Buttons
    static bool IsDown(KeyInputID key);
    static bool InputJustPressed(KeyInputID key);
    static bool InputJustReleased(KeyInputID key);
    // Unlike IsDown, still true in the frame in which a single finger lifts.
    static bool MainActionDown();
    static bool SpacebarDown() { return IsDown(KeyInputID::Spacebar); }

    // Zoom; positive is in. The camera brackets a change of size with PreZoom and PostZoom, so that its pan can keep
    // the point between the fingers where it was.
    static bool ZoomTouch_IsZooming();
    static float ZoomUnits();
    static float TouchZoomChange();
    static Vector2 ZoomTouchCenter();
    static void PreZoom();
    static void PostZoom();
    static void ZoomSkipped();
    static bool TutorialLocksCamera();

    // What lies under the pointer. The two objects are looked up once a frame.
    static bool Overlay_HasPriority();
    static Ref<SceneObject> Overlay_TouchedObject();
    static Ref<SceneObject> Overlay_MouseHoveredObject() { return nullptr; }
    static Ref<SceneObject> DetectUI(Vector2 position);
    static Ref<DrawnObject> ObjectUnderCursor();
    static Ref<SceneObject> SceneObjectUnderCursor();
    static Ref<Cell> CellUnderCursor();
    static bool InCullingMask(int layer, std::uint32_t mask) { return (mask >> (layer & 31) & 1) != 0; }
};
