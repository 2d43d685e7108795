#pragma once

#include "engine/prelude.h"

// The dialog in which scripted tips are told.
class UIPanel_TomeTipDialog : public Component {
public:
    bool IsShowing() const;
    // Turns the page.
    void Tapped();
};
