#pragma once

#include "core/time/timer.h"
#include "engine/canvas/text.h"
#include "engine/prelude.h"
#include "platform/common/singleton.h"
#include "ui/framework/ui_action.h"

#include <optional>

// Slides the HUD's four groups of buttons off the edges of the screen, and back.
class Component_MainIconMove : public Qelm::Singleton<Component_MainIconMove> {
public:
    enum class State { Idle, SlidingOut, SlidingBack };

    void Describe(Fields& fields) override;

    // A slide takes a second from wherever the groups are. It waits until their resting places are known.
    void SetMoveOut() { StartSlide(State::SlidingOut); }
    void SetDefault() { StartSlide(State::SlidingBack); }
    // Puts them back at once.
    void OnEndMoveAction();

    State MoveState = State::Idle;

private:
    struct Slid {
        Ref<SceneObject> node;
        Vector3 rest;
        Vector3 direction;
    };

    void OnStarted() override { StartRoutine(Initialized()); }
    void Update() override;
    Routine Initialized();
    void StartSlide(State state);
    void Place(float amount);

    std::vector<Ref<SceneObject>> TopButtons, LeftButtons, BottomButtons, RightButtons;
    std::vector<Slid> defaultButtonPosition;
    Timer moveTimer;
    bool m_initialize = false;
    // From 0 at rest to 1 when out.
    float moveStartVect = 0;
    float moveCurrentVect = 0;
};

// Has the interface drawn over the picture of the camera that it sits on.
class CameraStackAutoAddUICamera : public Component {
private:
    void OnStarted() override;
};

// An animation over the whole screen that stays until it is confirmed.
class QzScreenTakeoverAnimation : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(UIAction onTutorialConfirmed) { _onTutorialConfirmed = std::move(onTutorialConfirmed); }
    void OnTutorialConfirmClicked();

private:
    UIAction _onTutorialConfirmed;
};

// Three lines for a screen that reports on the start-up.
class QzStartupLoggingUI : public Component {
public:
    void Describe(Fields& fields) override;
    void DisplayUserId(std::string userId) { UserIdLabel->SetText(std::move(userId)); }
    void DisplayAppVersion(std::string versionLabel) { VersionLabel->SetText(std::move(versionLabel)); }
    void Log(std::string message) { LogLabel->SetText(std::move(message)); }

private:
    Ref<engine::Text> UserIdLabel, VersionLabel, LogLabel;
};

// Marks the label of an event's countdown.
class HUD_EventCountdown : public Component {
public:
    void Describe(Fields& fields) override { fields.Add("Label", Label); }

    Ref<engine::Text> Label;
};
