#pragma once

#include "engine/canvas/control.h"
#include "engine/prelude.h"

namespace match3 {

class UIElementEffectBaseAction;

// Animates a part of a popup by itself: as the panel shows and hides, under a press, and idly in between. Each
// occasion has an action, and one runs at a time.
class UIElementEffect : public Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    using Action = Ref<UIElementEffectBaseAction>;

    static constexpr auto UIElementEffectDefaultEffectViewName = "Content";

    void Describe(Fields& fields) override;

    Ref<SceneObject> effectView; // What moves: the child "Content" or the element itself, unless set.
    bool activeChange = false;   // The element is hidden until it is shown.
    Ref<SceneObject> activeChangeTarget;
    float autoHideTimeLength = -1; // Seconds from the end of a show to the hide; never, when negative.
    Action showAction;
    Action hideAction;
    Action downAction;
    Action upAction;
    Action breatheAction;
    // Told whenever an action ends, with true when it was interrupted.
    std::function<void(bool)> actionFinishCallback;

    // These give the action's duration.
    float TriggerAction(const Action& action);
    float ShowAnim() { return TriggerAction(showAction); }
    float HideAnim() { return TriggerAction(hideAction); }
    float ShowBreathe() { return TriggerAction(breatheAction); }
    // Puts the view back at rest.
    void StopEffect();
    void Reset();

    bool IsShowAction() const { return IsRunning(showAction); }
    bool IsHideAction() const { return IsRunning(hideAction); }
    bool IsUpAction() const { return IsRunning(upAction); }
    bool IsDownAction() const { return IsRunning(downAction); }
    bool IsBreatheAction() const { return IsRunning(breatheAction); }

    void SetSelectable(bool selectable);
    bool IsSelectable() const { return m_selectable && m_takesPresses; }
    void OnPointerDown(engine::PointerEvent&) override { OnPress(downAction); }
    void OnPointerUp(engine::PointerEvent&) override { OnPress(upAction); }

private:
    void OnCreated() override;
    void Update() override;

    bool IsRunning(const Action& action) const { return action && action == m_currAction; }
    void AddDefaultActions();
    void OnPress(const Action& action);
    void FinishAction();
    void ResetCurrAction(bool interrupt);
    void SetTargetActive(bool active) const;

    Action m_currAction;
    float m_autoHideTimeLeft = -1;
    Ref<engine::Control> m_selectable;
    bool m_takesPresses = true;
    Vector3 m_restScale{1};
    Vector3 m_restPosition{0};
    Vector3 m_restAngles{0};
};

} // namespace match3
