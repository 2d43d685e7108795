#pragma once

#include "core/time/timer.h"
#include "engine/prelude.h"
#include "ui/framework/ui_action.h"

namespace engine {
class CanvasGroup;
}

enum class UIStateTransitionID {
    DelayBeforeTransitionIn,
    TransitionIn,
    DelayBeforeTransitionOut,
    TransitionOut,
    FullyVisible,
    FullyHidden,
};

// Fades a container that is no panel in and out through its canvas group, and deactivates it once it is gone. A fade
// that is reversed goes back from where it is.
class Component_NGUI_UITransition : public Component {
public:
    void Describe(Fields& fields) override;

    void Show(bool playOpenPageSound = false);
    void Hide() { HideWithParamsEx(false, false); }
    void HideWithParams(bool playCloseSound) { HideWithParamsEx(playCloseSound, false); }
    // Cuts short a wait before the fade-out that has begun.
    void HideImmediate() { HideWithParamsEx(false, true); }
    void HideWithParamsEx(bool playCloseSound, bool skipAutoTransDelay);
    // Deactivates the container and leaves the state as it is.
    void ForceEnd();
    void Init();

    UIStateTransitionID State() const { return m_state; }
    bool IsActive() const { return Object()->IsActive(); }
    bool IsShowing() const;
    bool UseDelay_TransitionIn() const { return m_delayBeforeTransitionIn.has_value(); }
    bool UseDelay_TransitionOut() const { return m_delayBeforeTransitionOut.has_value(); }
    float TotalTransInTime() const { return m_transInSeconds + m_delayTransInBySeconds; }
    float TotalTransOutTime() const { return m_transOutSeconds + m_delayTransOutBySeconds; }
    float TotalTransTime() const { return TotalTransInTime() + TotalTransOutTime(); }

    // These are read at the first show or hide.
    float m_transInSeconds = 0.05f;
    float m_delayTransInBySeconds = 0;
    float m_transOutSeconds = 0.05f;
    float m_delayTransOutBySeconds = 0;
    // It hides by itself as soon as it is fully visible.
    bool m_triggerTransOutAfterTransIn = false;

private:
    void Update() override;
    // False for a container without a canvas group.
    bool EnsureInit();
    void Enter(UIStateTransitionID state, Timer& timer, float fractionLeft = 1);
    void FinishHiding();

    Ref<engine::CanvasGroup> canvasGroup;
    UIStateTransitionID m_state = UIStateTransitionID::FullyHidden;
    Timer m_transitionInTime;
    Timer m_transitionOutTime;
    std::optional<Timer> m_delayBeforeTransitionIn;
    std::optional<Timer> m_delayBeforeTransitionOut;
    bool m_initialized = false;
};

// Closes its container when the player presses anywhere outside it, or the back key.
class Component_NGUI_CloseWithExternalTap : public Component {
public:
    void Describe(Fields& fields) override;
    void Hide();

    // Runs at every close, as does a handler named under this field in the template.
    UIAction Event_ToCallWhenHideIsActivated;
    // The next close runs those and leaves the container open.
    bool notDisactiveThisTime = false;

private:
    void OnEnabled() override;
    void Update() override;
    bool WasPressedOutside() const;

    engine::NamedHandler m_onHide;
    Ref<Component_NGUI_UITransition> m_uiTransition;
    bool _justCreated = true;
};
