#pragma once

#include "engine/canvas/pointer_event.h"
#include "engine/prelude.h"

// Swells and shrinks its object about the scale that it started with.
class PulseEffect : public Component {
public:
    void Describe(Fields& fields) override;
    void StartPulse() { isPulsing = true; }
    void StopPulse();

    float pulseSpeed = 2; // radians a second
    float scaleMultiplier = 1.1f;

private:
    void OnStarted() override { m_startScale = Object()->LocalScale(); }
    void Update() override;

    std::optional<Vector3> m_startScale;
    bool isPulsing = true;
};

// Fades the graphic of its object down and up.
class FlashEffect : public Component {
public:
    void Describe(Fields& fields) override;
    void StartFlash() { isFlashing = true; }
    void StopFlash();

    float flashSpeed = 2; // radians a second
    float minAlpha = 0.3f;
    float maxAlpha = 1;

private:
    void Update() override;
    void SetAlpha(float alpha) const;

    bool isFlashing = true;
};

// Rocks a card from side to side when it appears and when it is tapped.
class CardWobbleEffect : public Component, public engine::IPointerClickHandler {
public:
    void Describe(Fields& fields) override;
    void Wobble();
    void OnPointerClick(engine::PointerEvent&) override;

    float wobbleAngle = 15;
    float wobbleDuration = 0.1f; // of each swing
    int wobbleCount = 2;

private:
    void OnCreated() override { Wobble(); }

    bool isAnimating = false; // from a tap
};
