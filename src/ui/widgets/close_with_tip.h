#pragma once

#include "engine/prelude.h"

// The base of things that go away when the player taps or drags the garden.
class Componet_CloseWithTip : public Component {
public:
    // Listens from now until it is disabled.
    void Show();
    virtual void OnHide() {}

protected:
    void OnDisabled() override;
};
