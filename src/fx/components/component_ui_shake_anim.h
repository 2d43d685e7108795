#pragma once

#include "engine/prelude.h"

// Shakes an interface object now and then, to catch the eye.
class Component_UI_ShakeAnim : public Component {
public:
    void EnableAnim();
    void DisableAnim(bool immediately);
};
