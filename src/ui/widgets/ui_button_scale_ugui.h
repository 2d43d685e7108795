#pragma once

#include "engine/canvas/pointer_event.h"
#include "engine/prelude.h"
#include "engine/tween/tween.h"

// Shrinks a button while it is pressed and, if asked, lets it breathe until it first is.
class UIButtonScale_UGUI : public Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    void Describe(Fields& fields) override;

    Ref<SceneObject> tweenTarget; // its own object when left empty
    Vector3 saveScale{1};         // the scale at rest
    bool needBreath = false;

    void TryShowBreathTween();
    void KillBreathTween();

    void OnPointerDown(engine::PointerEvent&) override;
    void OnPointerUp(engine::PointerEvent&) override;

private:
    void OnCreated() override;
    void OnEnabled() override { TryShowBreathTween(); }
    void OnDisabled() override { KillBreathTween(); }

    void ScaleTo(Vector3 scale);

    bool _manualTag = false; // `saveScale` comes from the template instead of from the target
    engine::Tween tweener;
    engine::Tween anim;
};
