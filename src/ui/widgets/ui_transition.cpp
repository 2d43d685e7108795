/*
 * Runs a container's fades as a state machine. Show and HideWithParamsEx pick the next state, and
 * Update runs down that state's timer, sets the canvas group's alpha and moves on, until
 * FinishHiding deactivates the container. Enter sets a state and its timer together. Both entry
 * points set up lazily through EnsureInit and do nothing without a canvas group. The second
 * component watches for the back key or a press outside, and closes through the container's
 * transition if it has one.
 */
#include "ui/widgets/ui_transition.h"

#include "engine/canvas/canvas_group.h"
#include "game/game.h"
#include "garden/board/input/input_manager.h"
#include "progress/tips/tome_tip.h"

using Transition = Component_NGUI_UITransition;
using OutsideTap = Component_NGUI_CloseWithExternalTap;
using enum UIStateTransitionID;

REGISTER_COMPONENT(Component_NGUI_UITransition);
REGISTER_COMPONENT(Component_NGUI_CloseWithExternalTap);

void Transition::Describe(Fields& fields) {
    fields.Add("m_transInSeconds", m_transInSeconds);
    fields.Add("m_delayTransInBySeconds", m_delayTransInBySeconds);
    fields.Add("m_transOutSeconds", m_transOutSeconds);
    fields.Add("m_delayTransOutBySeconds", m_delayTransOutBySeconds);
    fields.Add("m_triggerTransOutAfterTransIn", m_triggerTransOutAfterTransIn);
    fields.Handler("Hide", this, &Transition::Hide);
}

// Without a canvas group the component destroys itself and m_initialized stays false, so Show and
// HideWithParamsEx return early.
void Transition::Init() {
    canvasGroup = GetComponent<engine::CanvasGroup>();
    if (!canvasGroup)
        return Destroy(this);
    canvasGroup->alpha = 0;
    m_initialized = true;
    m_transitionInTime.Set(m_transInSeconds);
    m_transitionOutTime.Set(m_transOutSeconds);
    // A delay timer exists just when its delay is above zero; otherwise showing and hiding go
    // straight to the fade.
    if (m_delayTransInBySeconds > 0)
        m_delayBeforeTransitionIn.emplace(m_delayTransInBySeconds);
    if (m_delayTransOutBySeconds > 0)
        m_delayBeforeTransitionOut.emplace(m_delayTransOutBySeconds);
}

bool Transition::EnsureInit() {
    if (!m_initialized)
        Init();
    return m_initialized;
}

// A container waiting for its fade-out counts as no longer showing, though it is still opaque.
bool Transition::IsShowing() const {
    return m_state == TransitionIn || m_state == FullyVisible;
}

// fractionLeft is the share of the timer still to run: 1 plays the whole length, 0 ends it at the
// next Update.
void Transition::Enter(UIStateTransitionID state, Timer& timer, float fractionLeft) {
    m_state = state;
    // A fade of no length has no fraction.
    timer.ResetToPercent(std::isfinite(fractionLeft) ? fractionLeft : 0);
}

// Showing during a fade-out starts the fade-in at the same alpha: with 0.7 of the fade-out elapsed
// alpha is 0.3, and a fade-in with 0.7 left has 0.3 elapsed. During the wait before a fade-out it
// cancels that wait.
void Transition::Show(bool) {
    if (!EnsureInit())
        return;
    Object()->SetActive(true);
    if (m_state == FullyHidden && m_delayBeforeTransitionIn)
        Enter(DelayBeforeTransitionIn, *m_delayBeforeTransitionIn);
    else if (m_state == FullyHidden)
        Enter(TransitionIn, m_transitionInTime);
    else if (m_state == TransitionOut)
        Enter(TransitionIn, m_transitionInTime, m_transitionOutTime.PercentElapsed());
    else if (m_state == DelayBeforeTransitionOut)
        m_state = FullyVisible;
}

void Transition::HideWithParamsEx(bool, bool skipAutoTransDelay) {
    if (!EnsureInit())
        return;
    // Nothing has been drawn yet, as alpha is still 0, so there is no fade to play.
    if (m_state == DelayBeforeTransitionIn)
        m_state = FullyHidden;
    else if (m_state == TransitionIn)
        Enter(TransitionOut, m_transitionOutTime, m_transitionInTime.PercentElapsed());
    else if (m_state == FullyVisible && m_delayBeforeTransitionOut)
        Enter(DelayBeforeTransitionOut, *m_delayBeforeTransitionOut);
    else if (m_state == FullyVisible)
        Enter(TransitionOut, m_transitionOutTime);
    else if (m_state == DelayBeforeTransitionOut && skipAutoTransDelay)
        m_state = TransitionOut; // with whatever time the last fade-out left
}

void Transition::ForceEnd() {
    // The group is unset until Init has run, and then this does nothing.
    if (canvasGroup)
        Object()->SetActive(false);
}

void Transition::Update() {
    const auto runsOut = [](Timer& timer) {
        timer.Update(Time::Delta());
        return timer.Done();
    };
    switch (m_state) {
    case DelayBeforeTransitionIn:
        if (runsOut(*m_delayBeforeTransitionIn))
            Enter(TransitionIn, m_transitionInTime);
        break;
    case TransitionIn:
        if (runsOut(m_transitionInTime))
            m_state = FullyVisible;
        // The end is set to 1 outright, since a fade of no length has no elapsed fraction to show.
        canvasGroup->alpha = m_state == FullyVisible ? 1 : m_transitionInTime.PercentElapsed();
        break;
    case FullyVisible:
        if (m_triggerTransOutAfterTransIn)
            Hide();
        break;
    case DelayBeforeTransitionOut:
        if (runsOut(*m_delayBeforeTransitionOut))
            Enter(TransitionOut, m_transitionOutTime);
        break;
    case TransitionOut:
        if (runsOut(m_transitionOutTime))
            FinishHiding();
        else
            canvasGroup->alpha = m_transitionOutTime.PercentLeft();
        break;
    case FullyHidden: break;
    }
}

void Transition::FinishHiding() {
    canvasGroup->alpha = 0;
    m_state = FullyHidden;
    Object()->SetActive(false);
    if (Object()->Name() == "Container_TomeTip")
        TomeTip::TryShowWaitTips();
}

void OutsideTap::Describe(Fields& fields) {
    fields.Add("Event_ToCallWhenHideIsActivated", m_onHide);
}

void OutsideTap::OnEnabled() {
    _justCreated = true;
    m_uiTransition = GetComponent<Transition>();
}

void OutsideTap::Update() {
    // The press that opened the container must not close it.
    if (std::exchange(_justCreated, false))
        return;
    if (Game::AndroidBackButtonOrESCPressed() || WasPressedOutside())
        Hide();
}

bool OutsideTap::WasPressedOutside() const {
    if (!InputManager::InputJustPressed(KeyInputID::MainAction))
        return false;
    const Ref<SceneObject> touched = InputManager::Overlay_TouchedObject();
    // A press that touches no object counts as outside too.
    return !touched || !touched->IsChildOf(Object());
}

void OutsideTap::Hide() {
    if (m_onHide)
        m_onHide.Invoke();
    RunIfSet(Event_ToCallWhenHideIsActivated);
    // Read after the handlers, so that one of them can still keep the container open for this
    // close. The exchange clears it for the next.
    if (std::exchange(notDisactiveThisTime, false))
        return;
    if (m_uiTransition)
        m_uiTransition->Hide();
    else
        Object()->SetActive(false);
}
