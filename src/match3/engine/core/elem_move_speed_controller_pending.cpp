/*
 * Calls engine::Pending and leaves all three speeds at 0.
 */
#include "match3/engine/core/elem_move_speed_controller.h"

#include "engine/core/pending.h"

namespace match3 {

void ElemMoveSpeedController::UpdateSpeed(float) {
    engine::Pending("match3: engine");
}

} // namespace match3
