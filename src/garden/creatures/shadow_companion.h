#pragma once

#include "engine/prelude.h"

// The shadow under a board object, which goes while the object is carried.
class ShadowCompanion : public Component {
public:
    void TurnOnShadow() { Object()->SetActive(true); }
    void TurnOffShadow() { Object()->SetActive(false); }
};
