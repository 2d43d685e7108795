#pragma once

#include "engine/prelude.h"

class Component_BaseAnimTween;

// An object on the board.
class DrawnObject : public Component {
public:
    // The creature power of the home, from its saved statistics while the player is elsewhere.
    static int GetCampDragonPower();

    void RestoreLocalPositionScaleRotation();
    void Tween_MoveTo_Root_OnCompleteCallback();
    void TweenRotateByOnCompleteCallback(const std::string& animationName);

    Ref<SceneObject> m_root;
    Ref<SceneObject> m_localPositionAnimTarget;
    Ref<Component_BaseAnimTween> m_baseAnimComponent;
    Vector3 m_restingScale{1};
    Vector3 m_originalPosition{0};
    engine::Quaternion m_originalRotation{1, 0, 0, 0};

    // The next id to hand out.
    static inline std::uint64_t s_guidCounter = 1;
};
