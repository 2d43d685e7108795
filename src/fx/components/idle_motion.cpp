/*
 * Lists the settings of an idle motion under their field names, and works out the area that its
 * bobbing covers.
 */
#include "fx/components/idle_motion.h"

void IdleMotion::Describe(Fields& fields) {
    fields.Add("m_randomAnimDelayMax", m_randomAnimDelayMax);
    fields.Add("m_animTimePos", m_animTimePos);
    fields.Add("m_TweenPosX", m_TweenPosX);
    fields.Add("m_TweenPosY", m_TweenPosY);
    fields.Add("m_PosEase", m_PosEase);
    fields.Add("m_animTimeRot", m_animTimeRot);
    fields.Add("m_TweenRot", m_TweenRot);
    fields.Add("m_RotLoop", m_RotLoop);
    fields.Add("m_RotEase", m_RotEase);
    fields.Add("m_pullOverallMovementScaleFactorFromRoot", m_pullOverallMovementScaleFactorFromRoot);
}

// The bob runs between rest and rest plus tween, so a negative tween widens the low side: x 2 with
// -0.5 spans 1.5 to 2.
UberBounds IdleMotion::BoundsFrom(Vector2 rest) const {
    return {rest.x + std::min(m_TweenPosX, 0.0f), rest.x + std::max(m_TweenPosX, 0.0f),
            rest.y + std::min(m_TweenPosY, 0.0f), rest.y + std::max(m_TweenPosY, 0.0f)};
}
