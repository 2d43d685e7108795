/*
 * Gives the InputManager methods that have no inline body a definition that calls engine::Pending
 * with one shared label and, where a result is due, returns a value-initialised one. The bodies
 * read no device, keep no state and do not call each other, so no order of calls matters among
 * them. The header's inline helpers rest on these results: MouseFingerPosition joins MouseFingerX
 * and MouseFingerY, and the frame displacement subtracts LastMouseFingerPosition from it.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "garden/board/input/input_manager.h"

#include "engine/core/pending.h"

void InputManager::LateUpdate_PlayingState() {
    engine::Pending("garden: board");
}

void InputManager::LateUpdate_WorldMap() {
    engine::Pending("garden: board");
}

void InputManager::FinalUpdate() {
    engine::Pending("garden: board");
}

void InputManager::UpdateTouches() {
    engine::Pending("garden: board");
}

void InputManager::UpdateSceneObjectTaps() {
    engine::Pending("garden: board");
}

int InputManager::MouseFingerX() {
    engine::Pending("garden: board");
    // Empty braces value-initialise the return type, so an int is 0, a bool false and a float 0.
    // Running off the end of a non-void function instead would be undefined behaviour.
    return {};
}

int InputManager::MouseFingerY() {
    engine::Pending("garden: board");
    return {};
}

float InputManager::MouseFingerXPercent() {
    engine::Pending("garden: board");
    // A fraction of 0 lies below the 0.035 at which MasterObjectMover's selection area begins, so
    // it counts as the screen's edge.
    return {};
}

float InputManager::MouseFingerYPercent() {
    engine::Pending("garden: board");
    return {};
}

Vector2 InputManager::Touch0Position() {
    engine::Pending("garden: board");
    return {};
}

Vector2 InputManager::Touch1Position() {
    engine::Pending("garden: board");
    return {};
}

int InputManager::FingerCount() {
    engine::Pending("garden: board");
    return {};
}

// The parameter stays unnamed because the body does not read it.
float InputManager::ScreenToInches(float) {
    engine::Pending("garden: board");
    return {};
}

Vector3 InputManager::MouseFingerPositionWorldSpace() {
    engine::Pending("garden: board");
    return {};
}

Vector2 InputManager::LastMouseFingerPosition() {
    engine::Pending("garden: board");
    return {};
}

Vector3 InputManager::LastMousePositionWorldSpace() {
    engine::Pending("garden: board");
    return {};
}

Vector3 InputManager::MouseFingerFrameDisplacementWorldSpace() {
    engine::Pending("garden: board");
    return {};
}

bool InputManager::MouseFingerMovementIsDrag() {
    engine::Pending("garden: board");
    return {};
}

bool InputManager::IsDown(KeyInputID) {
    engine::Pending("garden: board");
    return {};
}

bool InputManager::InputJustPressed(KeyInputID) {
    engine::Pending("garden: board");
    return {};
}

bool InputManager::InputJustReleased(KeyInputID) {
    engine::Pending("garden: board");
    return {};
}

bool InputManager::MainActionDown() {
    engine::Pending("garden: board");
    // MasterObjectMover's steps take false as a lifted finger.
    return {};
}

bool InputManager::ZoomTouch_IsZooming() {
    engine::Pending("garden: board");
    return {};
}

float InputManager::ZoomUnits() {
    engine::Pending("garden: board");
    return {};
}

float InputManager::TouchZoomChange() {
    engine::Pending("garden: board");
    return {};
}

Vector2 InputManager::ZoomTouchCenter() {
    engine::Pending("garden: board");
    return {};
}

void InputManager::PreZoom() {
    engine::Pending("garden: board");
}

void InputManager::PostZoom() {
    engine::Pending("garden: board");
}

void InputManager::ZoomSkipped() {
    engine::Pending("garden: board");
}

bool InputManager::TutorialLocksCamera() {
    engine::Pending("garden: board");
    return {};
}

bool InputManager::Overlay_HasPriority() {
    engine::Pending("garden: board");
    return {};
}

Ref<SceneObject> InputManager::Overlay_TouchedObject() {
    engine::Pending("garden: board");
    return {};
}

Ref<SceneObject> InputManager::DetectUI(Vector2) {
    engine::Pending("garden: board");
    return {};
}

Ref<DrawnObject> InputManager::ObjectUnderCursor() {
    engine::Pending("garden: board");
    // MasterObjectMover takes an empty Ref as open ground, so a caller must test the result before
    // using it.
    return {};
}

Ref<SceneObject> InputManager::SceneObjectUnderCursor() {
    engine::Pending("garden: board");
    return {};
}

Ref<Cell> InputManager::CellUnderCursor() {
    engine::Pending("garden: board");
    return {};
}
