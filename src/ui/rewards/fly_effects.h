#pragma once

#include "core/containers/range.h"
#include "core/time/timer.h"
#include "engine/prelude.h"
#include "ui/framework/ui_action.h"

class Component_CurrencyBar;

// A sparkle that pulses for a moment and then homes in on its target. It has arrived once it is level with that.
class EffectFlyCurrencyBar : public Component {
public:
    void MoveEffect(const Ref<SceneObject>& burstTarget);
    // The bar holds its count until the sparkle arrives.
    void MoveEffect(const Ref<Component_CurrencyBar>& bar);
    void MoveEffect(const Ref<SceneObject>& burstTarget, RangeF burstVelocityVariation, float acceleration,
                    float maxSpeed);

    static float DistanceBetweenY(const Ref<SceneObject>& obj1, const Ref<SceneObject>& obj2);
    bool ReachedTarget() const;
    // Parks the sparkle out of sight.
    void HitTarget();

    Ref<Component_CurrencyBar> CurrencyBar;
    // It has begun to move, and no pause stops it any more.
    bool Running = false;

private:
    void Update() override;
    void Pulse();
    void Grow();
    void Home();

    Ref<SceneObject> m_Target;
    Vector3 m_velocity{0};
    float m_accel = 0;
    float m_maxSpeed = 0;
    bool m_initialized = false;
    Timer m_delayTimer;
    float vectScale = 0; // change of scale in a second
};

// Moves its object straight to a UI element, and destroys it there. A panel that is up ends the flight at once.
class WorldObjectFlyToUI : public Component {
public:
    void SetFlyToUI(const Ref<SceneObject>& target, UIAction onFinished, float destroyAfterSeconds = 0);

private:
    void Update() override;
    // False when there is no further to go.
    bool Advance();

    Ref<SceneObject> uiTarget;
    Vector3 targetScreenPos{0};
    bool startFly = false;
    UIAction finishCB;
    float destoryDelay = 0;
    float timer = 0;
};
