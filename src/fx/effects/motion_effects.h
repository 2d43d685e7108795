#pragma once

// Motions that keep objects of the world alive. Lengths are world units, and angles degrees unless they are phases.

#include "engine/prelude.h"
#include "engine/tween/tween.h"

namespace engine {
class Sprite;
}

// Bobs along a direction, once it has been given its place.
class Floating : public Component {
public:
    void Describe(Fields& fields) override;
    void SetStartPos(Vector3 position);

    float Length = 0.05f;
    float speed = 1; // radians a second
    Vector3 direction{0, 1, 0};

private:
    void OnCreated() override;
    void Update() override;

    Vector3 m_startPos{0};
    float m_phase = 0;
    bool m_active = false;
};

// Rises and falls at an even pace, upside down while it rises.
class HighLightJump : public Component {
public:
    void Describe(Fields& fields) override;

    float jumpHight = 0.22f;
    float jumpSpeed = 0.2f; // positive while it rises

private:
    void OnStarted() override;
    void Update() override;
    void Mirror() const;

    float m_defaultY = 0;
    Vector3 m_defaultScale{1};
};

// Floats, breathes and sways a sprite, whose shadow shrinks and fades as it rises.
class Component_SpriteIdleMotion : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void LateUpdate() override;
    void OnDisabled() override;
    void ShowShadow(float scale, float opacity) const;

    bool enableFloat = true;
    bool enableBreath = true;
    bool enableSway = true;
    bool enableShadow = true;
    bool randomizePhase = true;
    float floatAmplitude = 0.05f;
    float floatSpeed = 1.6f; // radians a second; the other speeds are multiples of it
    float breathAmplitude = 0.025f;
    float breathSpeedMultiplier = 0.85f;
    float swayAngle = 1.8f;
    float swaySpeedMultiplier = 0.55f;
    float shadowScaleAmplitude = 0.12f;
    float shadowFadeAmplitude = 0.25f;
    Ref<engine::Sprite> shadowRenderer;

    Vector3 m_basePosition{0};
    Vector3 m_baseScale{1};
    engine::Quaternion m_baseRotation{1, 0, 0, 0};
    Vector3 m_shadowBaseScale{1};
    float m_shadowBaseAlpha = 1;
    float m_phase = 0;
};

// Spirals into a point and stays there.
class Component_RotationCircle : public Component {
public:
    void SetTarget(Vector3 target) { m_target = target; }
    bool IsArrive() const { return m_distance < 0.25f; }

private:
    void Update() override;

    std::optional<Vector3> m_target;
    float m_distance = 100;
};

// Rattles about its pivot every 5 to 15 seconds.
class Component_LockShake : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStarted() override;
    Routine RandomShake();
    Routine Shake();
    Routine RotateTo(float targetAngle);

    float angle = 15;
    float speed = 6;
    int shakeCount = 3;
    engine::Quaternion m_startRot{1, 0, 0, 0};
};

// Slowly fades its sprite and brings it back, over and over.
class Component_FadeBreathEffect : public Component {
public:
    void Describe(Fields& fields) override;
    void Stop(bool immediate);

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override { Stop(true); }

    float minAlpha = 0.6f;
    float halfDuration = 0.75f;
    engine::Ease ease = engine::Ease::InOutSine;
    Ref<engine::Sprite> m_sprite;
    engine::Tween m_tween;
    float m_originAlpha = 1;
};

// Slowly swells and shrinks, over and over.
class Component_LightBreathEffect : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStarted() override;
    void OnDestroyed() override { m_breathTween.Kill(); }

    float scaleMultiplier = 1.05f;
    float duration = 2;
    engine::Tween m_breathTween;
};

// Keeps its size on the screen whatever the garden's zoom.
class Component_MaintainScale : public Component {
public:
    void SetNewScale(Vector3 scale) { m_originalScale = scale; }

private:
    void OnStarted() override { SetNewScale(Object()->LocalScale()); }
    void LateUpdate() override;

    Vector3 m_originalScale{1};
};

// Swells while it is pressed or hovered over, and sinks back afterwards.
class ObjectTouchScale : public Component {
public:
    static constexpr float scalePerSecond = 2;

    void Describe(Fields& fields) override;

    // To be called in every frame of the press or hover.
    void Pressed() { IncreaseScale(maxScaleAddPressed); }
    void Hovered() { IncreaseScale(maxScaleAddHovered); }
    void IncreaseScale(float maxScaleIncrease);
    void DecreaseScale();

private:
    void OnCreated() override { m_originalScale = Object()->LocalScale(); }
    void Update() override;

    float maxScaleAddPressed = 0.35f;
    float maxScaleAddHovered = 0.16f;
    Vector3 m_originalScale{1};
    int m_framesWithNoIncrease = 0;
};
