#pragma once

#include "core/time/timer.h"
#include "engine/prelude.h"
#include "fx/components/idle_motion.h"

// The idle animation of a plain scene or interface object. It moves from wherever the object stands.
class Component_GameObjBaseAnimTween : public Component {
public:
    void Describe(Fields& fields) override;

    void StartAnim();
    void StopAnim();
    void EnableAnim() { m_enabled = true; }
    void DisableAnim();
    UberBounds GetMovementBounds() const { return m_motion.BoundsFrom(Object()->LocalPosition()); }

private:
    void OnCreated() override;
    void OnEnabled() override { m_animationPlaying = false; }
    void Update() override;

    IdleMotion m_motion;
    float m_animTimeScale = 0;
    float m_TweenScale = 0;

    Timer m_delayTimer{0};
    bool m_enabled = true;
    bool m_animationPlaying = false;
};
