/*
 * Each member defined here passes the same text to engine::Pending and changes no state, so a leg
 * keeps the values its constructor gave it. A program can link this file or
 * camera_move_controller.cpp, not both, because they define the same members.
 */
#include "match3/view/camera/camera_move_controller.h"

#include "engine/core/pending.h"

namespace match3 {

void CameraMoveController::Init(const std::vector<CameraPoint>&, float) {
    engine::Pending("match3: views");
}

void CameraMoveController::Start() {
    engine::Pending("match3: views");
}

Vector3 CameraMoveController::UpdatePos(float) {
    engine::Pending("match3: views");
    return {};
}

void CameraMoveController::OverNotification() const {
    engine::Pending("match3: views");
}

void CameraMoveController::RefreshCurCameraId() const {
    engine::Pending("match3: views");
}

void CameraMoveController::UpdateMoving(float) {
    engine::Pending("match3: views");
}

float CameraMoveController::DistanceAt(float) const {
    engine::Pending("match3: views");
    return {};
}

void CameraMoveController::RefreshCurNode(float) {
    engine::Pending("match3: views");
}

} // namespace match3
