/*
 * Sets the falling speeds by scaling the configured ones.
 */
#include "match3/engine/core/elem_move_speed_controller.h"

#include "match3/level/variable_speed_config.h"

namespace match3 {

// Starts from the configuration each time, so calls do not compound: 1.5 followed by 2 gives
// double speed, not triple.
void ElemMoveSpeedController::UpdateSpeed(float scale) {
    const auto& configured = Match3Model::VariableConfig().moveVar;
    InitialVelocity = configured.startVelocity * scale;
    MaxVelocity = configured.maxVelocity * scale;
    Acceleration = configured.acceleration * scale;
}

} // namespace match3
