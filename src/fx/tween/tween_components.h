#pragma once

// Small motions that templates attach to objects. Each runs only while it is enabled.

#include "engine/canvas/pointer_event.h"
#include "engine/prelude.h"
#include "engine/tween/tween.h"

namespace engine {
class CanvasGroup;
}

// Pops a card when it is clicked.
class CardScaleTween : public Component, public engine::IPointerClickHandler {
public:
    void Describe(Fields& fields) override { fields.Add("_target", _target); }
    void OnPointerClick(engine::PointerEvent& event) override;

private:
    Ref<SceneObject> _target; // its own object unless set
};

// The slow, slight swell of a cloud.
class CloudPink : public Component {
    void OnEnabled() override;
    void OnDisabled() override;
};

// Swells evenly and sinks back, over and over.
class ItemBreathTween : public Component {
public:
    void Describe(Fields& fields) override;

    float scale = 1.2f;
    float duration = 0.5f;

private:
    void OnCreated() override { originLocalScale = Object()->LocalScale(); }
    void OnEnabled() override;
    void OnDisabled() override;

    Vector3 originLocalScale{1};
};

// Fades a group out and in again, over and over.
class ItemFadeTween : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<engine::CanvasGroup> fadeGroup; // its own object's unless set
    float duration = 1;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    float originAlpha = 1;
};

// Squashes and stretches, after a random wait so that neighbours do not move in step.
class ItemScaleTween : public Component {
public:
    void Describe(Fields& fields) override;

    float durationScale = 1;
    float maxDelay = 0.3f;

private:
    void OnCreated() override { originLocalScale = Object()->LocalScale(); }
    void OnEnabled() override;
    void OnDisabled() override;
    void StretchForever();

    Vector3 originLocalScale{1};
    engine::Tween runningTween;
};

class TweenWaitExtensions {
public:
    // Ends once the tween completes. It takes the place of the tween's completion callback.
    static Routine Wait(engine::Tween tween);
};
