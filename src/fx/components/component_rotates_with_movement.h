#pragma once

#include "engine/prelude.h"

class DrawnObject;

enum class FacingDirectionID { Left, FlippingLeft, FlippingRight, Right };

// Turns a creature to face the way that it goes.
class Component_RotatesWithMovement : public Component {
public:
    FacingDirectionID m_facing = FacingDirectionID::Left;
    bool Enabled = true;
    Ref<DrawnObject> FlipTarget;
};
