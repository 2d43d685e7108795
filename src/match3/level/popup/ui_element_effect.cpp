/*
 * Runs at most one action at a time on a view whose rest pose was recorded at creation.
 * TriggerAction interrupts the running action, puts the view back at rest and starts the new one
 * with FinishAction as its callback. Both a normal end and an interruption go through
 * ResetCurrAction, which applies what the end of a show or hide entails and informs the listener.
 * A finished show or up action leads on to the breathe action, and Update turns the end of the
 * auto-hide time into a hide.
 */
#include "match3/level/popup/ui_element_effect.h"

#include "match3/level/popup/ui_element_effect_actions.h"

namespace match3 {

REGISTER_COMPONENT(UIElementEffect);

void UIElementEffect::Describe(Fields& fields) {
    fields.Add("effectView", effectView);
    fields.Add("activeChange", activeChange);
    fields.Add("activeChangeTarget", activeChangeTarget);
    fields.Add("autoHideTimeLength", autoHideTimeLength);
    fields.Add("showAction", showAction);
    fields.Add("hideAction", hideAction);
    fields.Add("downAction", downAction);
    fields.Add("upAction", upAction);
    fields.Add("breatheAction", breatheAction);
}

void UIElementEffect::OnCreated() {
    if (!effectView)
        effectView = Object()->Find(UIElementEffectDefaultEffectViewName);
    if (!effectView)
        effectView = Object();
    if (!activeChangeTarget)
        activeChangeTarget = effectView;
    // The pose must be read before an action moves the view, because StopEffect restores exactly
    // these values.
    m_restScale = effectView->LocalScale();
    m_restPosition = effectView->LocalPosition();
    m_restAngles = effectView->LocalEulerAngles();

    m_selectable = GetComponent<engine::Control>();
    if (m_selectable)
        AddDefaultActions();
    SetTargetActive(false);
}

void UIElementEffect::AddDefaultActions() {
    if (!downAction)
        downAction = Object()->AddComponent<UIElementEffectClickDownAction>();
    if (!upAction)
        upAction = Object()->AddComponent<UIElementEffectClickUpAction>();
    // The default hide has no steps, only the delay, so the element stays as it is for one second
    // and is then finished as hidden.
    if (!hideAction) {
        const Ref<UIElementEffectStableAction> wait = Object()->AddComponent<UIElementEffectStableAction>();
        wait->delayTime = 1;
        hideAction = wait;
    }
}

void UIElementEffect::Update() {
    if (m_autoHideTimeLeft <= 0)
        return;
    m_autoHideTimeLeft -= Time::Delta();
    // Runs once per countdown: afterwards the time left is zero or less, and the check at the top
    // returns early.
    if (m_autoHideTimeLeft <= 0)
        HideAnim();
}

float UIElementEffect::TriggerAction(const Action& action) {
    if (!action)
        return 0;
    // Has to come before the changes below. Interrupting a hide deactivates the target, which a
    // new show must then activate again, and actions compute their poses from a view at rest.
    StopEffect();
    m_currAction = action;
    if (IsShowAction()) {
        SetTargetActive(true);
        SetSelectable(false);
    } else if (IsHideAction()) {
        // Needed even when no countdown was running, since interrupting a show in StopEffect has
        // just started one.
        m_autoHideTimeLeft = -1;
        SetSelectable(false);
    }
    return action->StartAction(effectView, Bind(this, &UIElementEffect::FinishAction));
}

void UIElementEffect::FinishAction() {
    // Read first, because ResetCurrAction clears the current action on which both tests depend.
    const bool breathes = IsUpAction() || IsShowAction();
    ResetCurrAction(false);
    if (breathes)
        ShowBreathe();
}

void UIElementEffect::ResetCurrAction(bool interrupt) {
    if (IsShowAction()) {
        SetSelectable(true);
        m_autoHideTimeLeft = autoHideTimeLength;
    } else if (IsHideAction()) {
        SetTargetActive(false);
        SetSelectable(true);
    }
    if (actionFinishCallback)
        actionFinishCallback(interrupt);
    m_currAction = nullptr;
}

void UIElementEffect::StopEffect() {
    if (m_currAction) {
        m_currAction->StopAction();
        ResetCurrAction(true);
    }
    if (effectView) {
        effectView->SetLocalScale(m_restScale);
        effectView->SetLocalPosition(m_restPosition);
        effectView->SetLocalEulerAngles(m_restAngles);
    }
}

void UIElementEffect::Reset() {
    StopEffect();
    // Cleared after StopEffect, as an interrupted show sets the countdown again.
    m_autoHideTimeLeft = -1;
    SetTargetActive(false);
}

void UIElementEffect::SetSelectable(bool selectable) {
    m_takesPresses = selectable;
    if (m_selectable)
        m_selectable->interactable = selectable;
}

void UIElementEffect::OnPress(const Action& action) {
    if (IsSelectable())
        TriggerAction(action);
}

void UIElementEffect::SetTargetActive(bool active) const {
    if (activeChange && activeChangeTarget)
        activeChangeTarget->SetActive(active);
}

} // namespace match3
