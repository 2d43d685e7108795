/*
 * Queues its points on the current GridCamera, then waits for MoveCompleteEvent to call Done.
 */
#include "match3/view/camera/camera_move_cmd.h"

#include "match3/view/camera/grid_camera.h"

namespace match3 {

void CameraMoveCmd::Start() {
    GridCamera::Current()->LookAtSequence(m_points);
    GridCamera::Current()->MoveCompleteEvent.Subscribe(this, &CameraMoveCmd::OnMoveComplete);
}

void CameraMoveCmd::OnMoveComplete(Vector3) {
    // Left subscribed, it would call Done again after later moves.
    GridCamera::Current()->MoveCompleteEvent.UnsubscribeAll(this);
    Done();
}

} // namespace match3
