#pragma once

#include "engine/prelude.h"

// A book on the board that shows a tip.
class Component_TomeTipObj : public Component {
public:
    void DrawnObjectTapped();
};
