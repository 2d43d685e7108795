#pragma once

#include "engine/prelude.h"

namespace engine {
class Text;
}

// Writes the frame rate into its object's label, while the debug configuration asks for that.
class Component_ShowTargetFPS : public Component {
public:
    void Describe(Fields& fields) override { fields.Add("updateInterval", updateInterval); }

    float updateInterval = 0.5f;

private:
    void OnStarted() override;
    void Update() override;

    Ref<engine::Text> m_textfps;
    float m_accumulated = 0;
    int m_frames = 0;
    float m_timeLeft = 0;
};
