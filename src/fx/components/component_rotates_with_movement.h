#pragma once

#include "engine/prelude.h"

class DrawnObject;

enum class FacingDirectionID { Left, FlippingLeft, FlippingRight, Right };

// Turns a creature, which is drawn looking left, to face its target or else the way that it goes.
class Component_RotatesWithMovement : public Component {
public:
    bool InTheMiddleOfAFlip() const {
        return m_facing == FacingDirectionID::FlippingLeft || m_facing == FacingDirectionID::FlippingRight;
    }

    FacingDirectionID m_facing = FacingDirectionID::Left;
    bool Enabled = true;
    Ref<DrawnObject> FlipTarget;

private:
    void OnStarted() override;
    void LateUpdate() override;
    // Positive for the right, and 0 for no change.
    float WantedSide() const;
    void Flip();

    Ref<DrawnObject> m_drawnObject;
    Vector3 m_previousPosition{0};
    Vector3 m_unflippedAngles{0};
};
