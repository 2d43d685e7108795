#pragma once

#include "match3/engine/base_command.h"
#include "match3/view/camera/camera_move_controller.h"

namespace match3 {

// Moves the board camera through some points, and lasts until the camera is at rest.
class CameraMoveCmd : public BaseCommand {
public:
    explicit CameraMoveCmd(std::vector<CameraPoint> neadToPassedPoints) : m_points(std::move(neadToPassedPoints)) {}

    std::string ToString() const override { return "CameraMoveCmd"; }
    void Start() override;

private:
    void OnMoveComplete(Vector3 cameraPosition);

    std::vector<CameraPoint> m_points;
};

} // namespace match3
