/*
 * Every member defined here only calls engine::Pending with the same text: no leg is queued, no
 * event is raised, and the holder and Viewport stay where they are. The ones with a result then
 * return an empty value. These members are defined in grid_camera.cpp too, so one program cannot
 * link both files.
 */
#include "match3/view/camera/grid_camera.h"

#include "engine/core/pending.h"

namespace match3 {

void GridCamera::Describe(Fields&) {
    engine::Pending("match3: views");
}

void GridCamera::Init(const Shared<GridModel>&, float) {
    engine::Pending("match3: views");
}

void GridCamera::LookAt(int, bool) {
    engine::Pending("match3: views");
}

void GridCamera::LookAtGridInitPoint(const Shared<GridModel>&) {
    engine::Pending("match3: views");
}

void GridCamera::LookAtSequence(const std::vector<CameraPoint>&) {
    engine::Pending("match3: views");
}

void GridCamera::LookAtSequenceExceptFirst(const std::vector<int>&) {
    engine::Pending("match3: views");
}

CameraPoint GridCamera::GetCameraEndPoint() const {
    engine::Pending("match3: views");
    // An empty CameraPoint, so there is no position to read from it.
    return {};
}

void GridCamera::SetTracedTran(const Ref<SceneObject>&) {
    engine::Pending("match3: views");
}

void GridCamera::ClearTracedTrans() {
    engine::Pending("match3: views");
}

int GridCamera::UpdateForScreenShot() {
    engine::Pending("match3: views");
    // 0 also means that all points have been shown, so a loop that runs until 0 ends at once.
    return {};
}

void GridCamera::Update() {
    engine::Pending("match3: views");
}

void GridCamera::AddLeg(const std::vector<CameraPoint>&, bool) {
    engine::Pending("match3: views");
}

void GridCamera::StartFirstLeg() {
    engine::Pending("match3: views");
}

void GridCamera::StartSequenceIfNotStarted() {
    engine::Pending("match3: views");
}

void GridCamera::CallMoveStartEvent() {
    engine::Pending("match3: views");
}

void GridCamera::CallMoveCompleteEvent() {
    engine::Pending("match3: views");
}

void GridCamera::Trace() {
    engine::Pending("match3: views");
}

void GridCamera::UpdateCameraPosAndViewport(Vector2) {
    engine::Pending("match3: views");
}

Vector2 GridCamera::WindowOffset(Vector2) const {
    engine::Pending("match3: views");
    return {};
}

} // namespace match3
