#pragma once

#include "engine/prelude.h"

// The idle motion of a board object.
class Component_BaseAnimTween : public Component {
public:
    bool IsDrawnObjectIcon = false;
    void StopAnim();
    void EnableAnim();
    void DisableAnim();
};
