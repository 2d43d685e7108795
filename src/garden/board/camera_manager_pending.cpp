#pragma clang diagnostic ignored "-Wunused-private-field"
#include "garden/board/camera_manager.h"

#include "engine/core/pending.h"

void CameraManager::Describe(Fields&) {
    engine::Pending("garden: board");
}

// Static, so there is no instance to ask; the empty Ref has to be tested before it is used.
Ref<engine::Camera> CameraManager::Camera() {
    engine::Pending("garden: board");
    return {};
}

Ref<Component_ShakeWatcher> CameraManager::ShakeHandler() {
    engine::Pending("garden: board");
    return {};
}

void CameraManager::LateUpdate_Custom() {
    engine::Pending("garden: board");
}

void CameraManager::LateUpdate_Raycast() {
    engine::Pending("garden: board");
}

void CameraManager::LateUpdate_Idle() {
    engine::Pending("garden: board");
}

void CameraManager::CheckForZoom() {
    engine::Pending("garden: board");
}

void CameraManager::StayInBounds() {
    engine::Pending("garden: board");
}

// Value-initialising a bool gives false, so every state counts as one that the player is not
// steering.
bool CameraManager::IsUserInputState() const {
    engine::Pending("garden: board");
    return {};
}

Vector3 CameraManager::Position() {
    engine::Pending("garden: board");
    return {};
}

// The result is 0, so a caller that divides by the zoom has to check it first.
float CameraManager::Zoom() {
    engine::Pending("garden: board");
    return {};
}

void CameraManager::SetZoom(float) {
    engine::Pending("garden: board");
}

float CameraManager::ZoomCounteractionScale() {
    engine::Pending("garden: board");
    return {};
}

Vector3 CameraManager::ScreenSizeInWorldCoords() {
    engine::Pending("garden: board");
    return {};
}

Vector3 CameraManager::ScreenCenterWorldCoords() {
    engine::Pending("garden: board");
    return {};
}

float CameraManager::ScreenWidthHeightFactorInWorldCoords() {
    engine::Pending("garden: board");
    return {};
}

float CameraManager::ScreenLengthToWorldLength(float) {
    engine::Pending("garden: board");
    return {};
}

float CameraManager::HorizontalLockYPos() const {
    engine::Pending("garden: board");
    return {};
}

void CameraManager::PlaceAt(Vector2) {
    engine::Pending("garden: board");
}

// The callback is taken by value and goes out of scope at the closing brace; this body does not
// run it.
void CameraManager::CenterAt(float, float, Callback) {
    engine::Pending("garden: board");
}

void CameraManager::CenterOn(const Ref<DrawnObject>&) {
    engine::Pending("garden: board");
}

void CameraManager::SetFollowTarget(const Ref<DrawnObject>&, bool) {
    engine::Pending("garden: board");
}

void CameraManager::ClearFollowTarget() {
    engine::Pending("garden: board");
}

void CameraManager::SwoopTo(float, float) {
    engine::Pending("garden: board");
}

// The default speed is written only in the header, since C++ allows a default argument to be given
// once. Two arguments therefore pick the overload above, and a third, the callback, picks this
// one.
void CameraManager::SwoopTo(float, float, Callback, float) {
    engine::Pending("garden: board");
}

void CameraManager::SwoopTo(float, float, int, int, int, int) {
    engine::Pending("garden: board");
}

void CameraManager::SetCameraCenterOffset(int, int, int, int) {
    engine::Pending("garden: board");
}

void CameraManager::TweenTo(Vector3, float, float) {
    engine::Pending("garden: board");
}

// The pointer returned is null, not a blank record, so whoever gathers the save must test it
// before reading fields.
Shared<SaveData_Camera> CameraManager::GetSaveDataObject() const {
    engine::Pending("garden: board");
    return {};
}

void CameraManager::InitFromSaveData(const Shared<SaveData_Camera>&) {
    engine::Pending("garden: board");
}

void CameraManager::OnCreated() {
    engine::Pending("garden: board");
}

bool CameraManager::CheckForDrag() {
    engine::Pending("garden: board");
    return {};
}

void CameraManager::StepPreDrag() {
    engine::Pending("garden: board");
}

void CameraManager::StepDrag() {
    engine::Pending("garden: board");
}

void CameraManager::StepDragResidual() {
    engine::Pending("garden: board");
}

void CameraManager::CheckForEdgeScrolling() {
    engine::Pending("garden: board");
}

void CameraManager::DisplaceCamera(Vector2) {
    engine::Pending("garden: board");
}

float CameraManager::CalculateOrthoSize() const {
    engine::Pending("garden: board");
    return {};
}

void CameraManager::StepFollow() {
    engine::Pending("garden: board");
}

void CameraManager::StepGlideToPosition() {
    engine::Pending("garden: board");
}

bool CameraManager::GlideTowards(Vector2, float) {
    engine::Pending("garden: board");
    return {};
}

void CameraManager::FinishTransition() {
    engine::Pending("garden: board");
}

// An empty optional is not the same as an empty Rect: it says that there is no outline at all, and
// has to be tested before it is dereferenced.
std::optional<Rect> CameraManager::OutlineLimit() const {
    engine::Pending("garden: board");
    return {};
}

Vector2 CameraManager::ClampedToOutline(Vector2, const Rect&) const {
    engine::Pending("garden: board");
    return {};
}

Vector2 CameraManager::NearestReachable(Vector2) const {
    engine::Pending("garden: board");
    return {};
}

void CameraManager::StayInBounds_ByOutline(const Rect&) {
    engine::Pending("garden: board");
}

void CameraManager::StayInBounds_Sub() {
    engine::Pending("garden: board");
}

float CameraManager::OutlineMiddleAt(float) const {
    engine::Pending("garden: board");
    return {};
}
