/*
 * Turns touches, or the mouse when no finger is down, into one pointer that the game can ask
 * about, along with pinch zoom, taps on scene objects and what lies under the pointer. Each frame,
 * a LateUpdate method calls UpdateTouches first, and what follows reads the shared s_pointer and
 * s_pinch. PreZoom and PostZoom go around a change of the camera's zoom. FinalUpdate comes last,
 * storing this frame's values as the previous ones for the next.
 */
#include "garden/board/input/input_manager.h"

#include "core/globals/globals.h"
#include "core/time/timer.h"
#include "engine/canvas/event_system.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "garden/board/board.h"
#include "garden/board/camera_manager.h"
#include "garden/board/cell.h"
#include "garden/board/input/master_object_mover.h"
#include "garden/objects/drawn_object.h"
#include "progress/tutorial/ui_tutor_manager.h"

using engine::EventSystem;
using engine::Input;
using engine::Screen;

namespace {

// The touches keep their last values after the fingers leave, so fingerCount has to be checked
// before they are relied on.
struct Pointer {
    int fingerCount = 0;
    engine::Touch touch0;
    engine::Touch touch1;
    Vector2 lastPosition{0};
    Vector3 lastWorldPosition{0};
    // An empty optional means not looked up yet; one that holds null means looked up and nothing
    // found, which spares a second search in the frame.
    std::optional<Ref<DrawnObject>> objectUnder;
    std::optional<Ref<SceneObject>> sceneObjectUnder;
} s_pointer;

// The fields change and panDisplacement keep old values between pinches, so they are read only
// while ZoomTouch_IsZooming holds.
struct Pinch {
    bool lastFrame = false;
    bool thisFrame = false;
    float separation = 0;
    float previousSeparation = 0;
    float change = 0;
    Vector2 center{0};
    Vector3 worldCenterBeforeZoom{0};
    Vector3 panDisplacement{0};
} s_pinch;

// Tells taps, double taps, holds and hovers apart for the scene objects that listen.
class SceneObjectTaps {
public:
    void Update() {
        m_tapTimer.Update(Time::Delta());
        if (InputManager::MainActionDown() && !m_mainActionDownLastFrame)
            m_originalClickPoint = InputManager::MouseFingerPosition();
        Classify();
        // Stored after Classify, because a release still needs to know that the pointer was down
        // in the frame before.
        m_mainActionDownLastFrame = InputManager::MainActionDown();
    }

    // Measures in inches, so the same finger movement counts alike on any screen: 40 pixels are
    // 0.25 inch at 160 dpi but 0.125 at 320. The previous frame's state keeps the test valid in
    // the frame of a mouse release.
    bool MovementIsDrag() const {
        const float pixels = engine::Distance(InputManager::MouseFingerPosition(), m_originalClickPoint);
        return (InputManager::MainActionDown() || m_mainActionDownLastFrame) &&
               InputManager::ScreenToInches(pixels) > InputManager::k_screenInchesToInitiateObjectDrag;
    }

private:
    using Listener = ISceneObjectInputListener;

    static void Notify(const Ref<SceneObject>& object, void (Listener::*notice)()) {
        if (const Ref<Listener> listener = object ? object->GetComponent<Listener>() : nullptr)
            (*listener.*notice)();
    }

    void Classify() {
        if (InputManager::Overlay_HasPriority())
            return Clear();
        const Ref<SceneObject> under = InputManager::SceneObjectUnderCursor();
        if (under && InputManager::IsDown(KeyInputID::MainAction))
            return Press(under);
        if (m_active && InputManager::InputJustReleased(KeyInputID::MainAction))
            return Release();
        Notify(under, &Listener::On_SceneObject_Hovered);
        // Also reached when the pointer is held but has slid off every object, which cancels the
        // press.
        Clear();
    }

    void Press(const Ref<SceneObject>& under) {
        // Only a fresh press makes an object active. Sliding onto another one while holding clears
        // the press and does not start a new one, and Held begins in the frame after the press.
        if (InputManager::InputJustPressed(KeyInputID::MainAction)) {
            m_tapTimer.Reset();
            m_active = under;
        } else if (under == m_active) {
            Notify(m_active, &Listener::On_SceneObject_Held);
        } else {
            Clear();
        }
    }

    void Release() {
        Notify(m_active, &Listener::On_SceneObject_Released);
        // A press that outlasts the timer or moves too far ends with Released alone.
        if (m_tapTimer.Done() || MovementIsDrag())
            return;
        // The first tap is reported at once, without waiting for a second. A second one on the
        // same object in time is then reported as DoubleTapped instead of Tapped.
        if (m_doubleTapCandidate == m_active) {
            Notify(m_active, &Listener::On_SceneObject_DoubleTapped);
            Clear();
        } else {
            Notify(m_active, &Listener::On_SceneObject_Tapped);
            m_doubleTapCandidate = m_active;
        }
        m_tapTimer.Reset();
    }

    void Clear() {
        m_active = nullptr;
        // The candidate outlives the frames between two taps, in which this runs too, and goes
        // only once the timer is done.
        if (m_tapTimer.Done())
            m_doubleTapCandidate = nullptr;
    }

    Ref<SceneObject> m_active;
    Ref<SceneObject> m_doubleTapCandidate;
    Timer m_tapTimer{0.6f};
    Vector2 m_originalClickPoint{0};
    bool m_mainActionDownLastFrame = false;
} s_sceneObjectTaps;

Vector2 ExactPointerPosition() {
    return s_pointer.fingerCount > 0 ? s_pointer.touch0.position : Input::MousePosition();
}

// The depth is the camera's Z negated, so a Z of -10 gives 10. The camera is used unchecked and
// must exist.
Vector3 OnBoardPlane(Vector2 screenPoint) {
    return CameraManager::Camera()->ScreenToWorldPoint(Vector3(screenPoint, -CameraManager::Z()));
}

} // namespace

void InputManager::LateUpdate_PlayingState() {
    UpdateTouches();
    // Switches off only the moving of objects; taps are still told apart.
    if (allowDrag)
        MasterObjectMover::Instance().LateUpdate_Custom();
    UpdateSceneObjectTaps();
}

void InputManager::LateUpdate_WorldMap() {
    UpdateTouches();
    UpdateSceneObjectTaps();
}

void InputManager::UpdateTouches() {
    // Frames in which the interface has the touch end without FinalUpdate, so what they looked up is dropped here.
    s_pointer.objectUnder.reset();
    s_pointer.sceneObjectUnder.reset();

    s_pointer.fingerCount = Input::TouchCount();
    if (s_pointer.fingerCount >= 1)
        s_pointer.touch0 = Input::GetTouch(0);
    if (s_pointer.fingerCount >= 2) {
        s_pointer.touch1 = Input::GetTouch(1);
        s_pinch.separation = engine::Distance(Touch0Position(), Touch1Position());
    }
    // Exactly two fingers make a pinch, so a third one ends it.
    s_pinch.thisFrame = s_pointer.fingerCount == 2;
    if (s_pinch.thisFrame)
        s_pinch.center = (Touch0Position() + Touch1Position()) / 2.0f;
    // In a pinch's first frame the previous separation is left from an earlier one. Going from an
    // old 300 pixels to a new 120 would otherwise read as a change of -180.
    if (ZoomTouch_IsZooming())
        s_pinch.change = s_pinch.separation - s_pinch.previousSeparation;
}

void InputManager::UpdateSceneObjectTaps() {
    s_sceneObjectTaps.Update();
}

void InputManager::FinalUpdate() {
    // The pinch moves on even under a button: a change that is measured twice would zoom on and on.
    s_pinch.lastFrame = s_pinch.thisFrame;
    if (s_pointer.fingerCount > 1)
        s_pinch.previousSeparation = s_pinch.separation;
    // While the interface has the touch, the last positions stay as they were.
    if (Overlay_HasPriority())
        return;
    s_pointer.lastPosition = MouseFingerPosition();
    s_pointer.lastWorldPosition = MouseFingerPositionWorldSpace();
    s_pointer.objectUnder.reset();
    s_pointer.sceneObjectUnder.reset();
}

int InputManager::MouseFingerX() {
    return engine::TruncateToInt(ExactPointerPosition().x);
}

int InputManager::MouseFingerY() {
    return engine::TruncateToInt(ExactPointerPosition().y);
}

float InputManager::MouseFingerXPercent() {
    // A fraction and not a figure out of 100: x 480 on a screen 1920 wide gives 0.25.
    return MouseFingerPosition().x / Screen::Size().x;
}

float InputManager::MouseFingerYPercent() {
    return MouseFingerPosition().y / Screen::Size().y;
}

Vector2 InputManager::Touch0Position() {
    return s_pointer.touch0.position;
}

Vector2 InputManager::Touch1Position() {
    return s_pointer.touch1.position;
}

int InputManager::FingerCount() {
    return s_pointer.fingerCount;
}

float InputManager::ScreenToInches(float pixels) {
    return pixels / Screen::Dpi();
}

Vector3 InputManager::MouseFingerPositionWorldSpace() {
    if (CameraManager::Camera())
        return OnBoardPlane(MouseFingerPosition());
    Log::Warning("CameraManager.Camera is null when converting MouseFingerPositionWorldSpace.");
    return Vector3(0);
}

Vector2 InputManager::LastMouseFingerPosition() {
    return s_pointer.lastPosition;
}

Vector3 InputManager::LastMousePositionWorldSpace() {
    return s_pointer.lastWorldPosition;
}

Vector3 InputManager::MouseFingerFrameDisplacementWorldSpace() {
    // Zooming moves the world under still fingers. Adding that shift gives the full movement since
    // the last frame.
    const Vector3 fromZoom = ZoomTouch_IsZooming() ? s_pinch.panDisplacement : Vector3(0);
    return MouseFingerPositionWorldSpace() + fromZoom - s_pointer.lastWorldPosition;
}

bool InputManager::MouseFingerMovementIsDrag() {
    return s_sceneObjectTaps.MovementIsDrag();
}

bool InputManager::IsDown(KeyInputID key) {
    if (key == KeyInputID::Spacebar)
        return Input::IsKeyHeld(engine::Key::Space);
    // A lifted touch is still counted in its last frame, so the count alone does not mean that a
    // finger is down.
    return s_pointer.fingerCount > 0 ? !s_pointer.touch0.IsLifted() : Input::IsPointerHeld();
}

bool InputManager::InputJustPressed(KeyInputID key) {
    if (key == KeyInputID::Spacebar)
        return Input::WasKeyPressed(engine::Key::Space);
    return s_pointer.fingerCount > 0 ? s_pointer.touch0.phase == engine::TouchPhase::Began : Input::WasPointerPressed();
}

bool InputManager::InputJustReleased(KeyInputID key) {
    if (key == KeyInputID::Spacebar)
        return Input::WasKeyReleased(engine::Key::Space);
    return s_pointer.fingerCount > 0 ? s_pointer.touch0.IsLifted() : Input::WasPointerReleased();
}

bool InputManager::MainActionDown() {
    // Unlike IsDown, this stays true for a single finger in the very frame in which it lifts.
    return s_pointer.fingerCount == 1 || IsDown(KeyInputID::MainAction);
}

bool InputManager::ZoomTouch_IsZooming() {
    return s_pinch.lastFrame && s_pinch.thisFrame;
}

bool InputManager::TutorialLocksCamera() {
    const auto tutor = UI_TutorManager::Instance();
    return tutor && tutor->IsTutoring() && tutor->lockCameraMoveScale;
}

float InputManager::ZoomUnits() {
    const float meanScreenSide = (Screen::Size().x + Screen::Size().y) / 2;
    // Dividing by the mean side makes the zoom independent of resolution: on 1000 by 2000 pixels
    // the mean is 1500, so a change of 150 gives 0.1 times the factor.
    const float units =
        ZoomTouch_IsZooming() ? s_pinch.change / meanScreenSide * kFingerZoomConversionFactor : Input::WheelAxis();
    // The locks stop the wheel as well as the pinch.
    return units == 0 || IsZoomDisabled || TutorialLocksCamera() ? 0 : units;
}

float InputManager::TouchZoomChange() {
    // In raw pixels, and not subject to the locks that ZoomUnits applies.
    return ZoomTouch_IsZooming() ? s_pinch.change : 0;
}

Vector2 InputManager::ZoomTouchCenter() {
    return s_pinch.center;
}

void InputManager::PreZoom() {
    if (s_pinch.thisFrame)
        s_pinch.worldCenterBeforeZoom = OnBoardPlane(s_pinch.center);
}

void InputManager::PostZoom() {
    // The board point under the pinch center, after the zoom less before it: from x 4 to x 3 gives
    // -1.
    if (s_pinch.thisFrame)
        s_pinch.panDisplacement = OnBoardPlane(s_pinch.center) - s_pinch.worldCenterBeforeZoom;
}

void InputManager::ZoomSkipped() {
    // Without this, the shift of an earlier zoom would be added again to this frame's movement.
    s_pinch.panDisplacement = Vector3(0);
}

bool InputManager::Overlay_HasPriority() {
    // Asks the input directly, so it does not depend on UpdateTouches. Without a touch it is
    // false, even with the mouse over the interface.
    return Input::TouchCount() > 0 && EventSystem::IsPointerOverUi(Input::GetTouch(0).fingerId);
}

Ref<SceneObject> InputManager::Overlay_TouchedObject() {
    return Overlay_HasPriority() ? DetectUI(Input::GetTouch(0).position) : nullptr;
}

Ref<SceneObject> InputManager::DetectUI(Vector2 position) {
    return EventSystem::Raycast(position);
}

Ref<DrawnObject> InputManager::ObjectUnderCursor() {
    // Without a camera nothing is stored, so the result is null and a later call in the same frame
    // tries again.
    if (!s_pointer.objectUnder && CameraManager::Camera())
        s_pointer.objectUnder = Globals::GetObjectUnderScreenPoint(MouseFingerPosition().x, MouseFingerPosition().y);
    return s_pointer.objectUnder.value_or(nullptr);
}

Ref<SceneObject> InputManager::SceneObjectUnderCursor() {
    if (!s_pointer.sceneObjectUnder) {
        const Vector2 point = MouseFingerPosition();
        s_pointer.sceneObjectUnder = Globals::GetSceneObjectUnderScreenPoint(point.x, point.y);
    }
    return *s_pointer.sceneObjectUnder;
}

Ref<Cell> InputManager::CellUnderCursor() {
    const Ref<Board> board = Board::Instance();
    const Vector3 point = MouseFingerPositionWorldSpace();
    // Null when there is no board.
    return board ? board->GetCell(point.x, point.y) : nullptr;
}
