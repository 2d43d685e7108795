#pragma once

#include "engine/prelude.h"

// The shadow under a board object.
class ShadowCompanion : public Component {
public:
    void TurnOnShadow();
    void TurnOffShadow();
};
