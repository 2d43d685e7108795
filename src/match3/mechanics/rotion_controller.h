#pragma once

#include "engine/prelude.h"

namespace match3 {

// Keeps a flying object's top turned towards where it is going.
class RotionController : public Component {
public:
    // To be called again after the object has been put somewhere else.
    void InitPosition() { m_lastPosition = Object()->Position(); }

private:
    void OnStarted() override { InitPosition(); }

    void Update() override {
        const Vector2 way = Object()->Position() - m_lastPosition;
        if (engine::Length(way) <= 0.001f)
            return;
        Object()->SetLocalEulerAngles({0, 0, engine::SignedAngle({0, 1}, way)});
        InitPosition();
    }

    Vector3 m_lastPosition{0};
};

} // namespace match3
