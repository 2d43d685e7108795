/*
 * Both steps only call engine::Pending; this Start queues no points, and neither calls Done.
 */
#include "match3/view/camera/camera_move_cmd.h"

#include "engine/core/pending.h"

namespace match3 {

void CameraMoveCmd::Start() {
    engine::Pending("match3: views");
}

void CameraMoveCmd::OnMoveComplete(Vector3) {
    engine::Pending("match3: views");
}

} // namespace match3
