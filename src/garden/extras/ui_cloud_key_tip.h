#pragma once

#include "engine/prelude.h"

// The tip that shows which key a keyhole waits for.
class UI_CloudKey_Tip : public Component {
public:
    static void ShowUI(const std::string& prefab);
};
