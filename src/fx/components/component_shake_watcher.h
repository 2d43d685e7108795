#pragma once

#include "engine/prelude.h"

// An object that is shaken in the camera's stead. The camera adds its movement to its own.
class Component_ShakeWatcher : public Component {
public:
    void RecordPosition() { m_lastFramePosition = Object()->LocalPosition(); }

    Vector2 ShakeAmountThisFrame{0};

private:
    void OnStarted() override { RecordPosition(); }
    void Update() override;

    Vector2 m_lastFramePosition{0};
};
