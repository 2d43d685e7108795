/*
 * Turns the object along its latest movement. The first frame only records a position, and tiny
 * moves add up until they exceed 0.001.
 */
#include "match3/mechanics/rotion_controller.h"

#include "match3/model/steps.h"

namespace match3 {

REGISTER_COMPONENT(RotionController);

void RotionController::LateUpdate() {
    if (!m_lastPosition)
        return InitPosition();
    const Vector2 way = Vector2(Object()->Position()) - *m_lastPosition;
    if (engine::Length(way) <= 0.001f)
        return;
    Object()->SetLocalEulerAngles({0, 0, engine::SignedAngle(kStepUp, way)});
    InitPosition();
}

} // namespace match3
