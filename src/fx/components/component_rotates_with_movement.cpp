/*
 * Turns a sprite about its y axis according to where its target stands or how far it moved since
 * the last frame. LateUpdate takes a signed side from WantedSide, marks the facing as flipping
 * when the two disagree, and lets Flip set the angle and settle the facing.
 */
#include "fx/components/component_rotates_with_movement.h"

#include "fx/components/component_base_anim_tween.h"
#include "garden/objects/drawn_object.h"

REGISTER_COMPONENT(Component_RotatesWithMovement);

void Component_RotatesWithMovement::OnStarted() {
    m_drawnObject = GetComponent<DrawnObject>();
    m_previousPosition = m_drawnObject->RootPosition();
    m_unflippedAngles = Object()->LocalEulerAngles();
}

void Component_RotatesWithMovement::LateUpdate() {
    if (!m_drawnObject)
        return;
    // A side of 0 leaves m_facing alone, so a flip already begun still finishes.
    const float side = WantedSide();
    if (side > 0 && m_facing != FacingDirectionID::Right)
        m_facing = FacingDirectionID::FlippingRight;
    else if (side < 0 && m_facing != FacingDirectionID::Left)
        m_facing = FacingDirectionID::FlippingLeft;
    if (InTheMiddleOfAFlip())
        Flip();
    // Recorded on frames without a flip too, so the next difference covers one frame only.
    m_previousPosition = m_drawnObject->RootPosition();
}

float Component_RotatesWithMovement::WantedSide() const {
    if (!Enabled || !m_drawnObject->ShouldCheckForSpriteFlip())
        return 0;
    if (FlipTarget)
        return FlipTarget->X() - m_drawnObject->X();
    const Ref<Component_BaseAnimTween>& idle = m_drawnObject->BaseAnimComponent();
    return !idle || idle->IsStartAnim() ? m_drawnObject->X() - m_previousPosition.x : 0;
}

// One step is more than the half turn, so a flip takes a single frame unless something else has turned the object.
void Component_RotatesWithMovement::Flip() {
    constexpr float kStep = 200;
    constexpr float kRight = 180;
    const bool toRight = m_facing == FacingDirectionID::FlippingRight;
    // From 180 degrees this is skipped and the angle goes straight to 0. From 270 the object first
    // turns back by 200, and the facing stays FlippingLeft for a later LateUpdate to finish.
    if (!toRight && Object()->LocalEulerAngles().y > kStep)
        return Object()->Rotate({m_unflippedAngles.x, -kStep, m_unflippedAngles.z});
    Object()->SetEulerAngles({m_unflippedAngles.x, toRight ? kRight : 0, m_unflippedAngles.z});
    m_facing = toRight ? FacingDirectionID::Right : FacingDirectionID::Left;
}
