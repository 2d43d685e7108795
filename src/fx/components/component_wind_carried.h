#pragma once

#include "engine/prelude.h"

class DrawnObject;

// Puts its board object just off the left of the screen and blows it across the level.
class Component_WindCarried : public Component {
public:
    static inline const Vector2 k_WindDirection{1, 0};
    static constexpr float k_killWhenThisFarPastBoardRatio = 0.35f;

    // In world units a second.
    void Init(float speed) { m_speed = speed; }
    void CheckForDeath() const;

private:
    void OnCreated() override;
    void Update() override;

    Ref<DrawnObject> m_drawnObject;
    float m_speed = 0;
};
