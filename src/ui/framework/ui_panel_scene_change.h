#pragma once

#include "engine/prelude.h"
#include "ui/framework/ui_action.h"

namespace engine {
class CanvasGroup;
class Slider;
class Text;
} // namespace engine

// The cover that hides a change of scene. There is one, which is no panel of the stack.
class UIPanel_SceneChange : public Component {
public:
    void Describe(Fields& fields) override;
    static Ref<UIPanel_SceneChange> Instance() { return s_instance; }

    // Raises the cover and runs the action once nothing shows through; does nothing before there is a cover. It comes
    // down when a playable scene has loaded or, with `ManualCloseSignal`, at `CloseWhenReady`.
    static void EnterScene(UIAction enterCompleteAction, bool ManualCloseSignal = false);
    static void CloseWhenReady();
    // Puts the cover up at once, or holds it up if it is going away, for work that no one should see in the making;
    // false where it waits for `CloseWhenReady` already or there is none. `DropAtOnce` takes it away with no fade.
    static bool RaiseAtOnce();
    static void DropAtOnce();

    void StartEnterAction();
    Task<> EnterSuccessAction();
    // From the start of the fade-in to the end of the fade-out.
    bool IsUp() const { return showSpine; }
    // The cover is fading in, to run its action once nothing shows through.
    static bool IsActionPending() { return s_instance && s_instance->handleAction; }

private:
    void OnCreated() override;
    void Update() override;
    void OnSceneLoaded(const std::string& scene);
    void KeepNewsOff();

    static inline Ref<UIPanel_SceneChange> s_instance;

    Ref<engine::CanvasGroup> mainGroup;
    Ref<engine::Text> tmp_Loading;
    // Turns slowly while the cover is up, so that it is seen to be at work.
    Ref<SceneObject> shine;
    UIAction handleAction;
    bool showSpine = false;
    bool _manualCloseSignal = false;

    // The text, and the dots that run after it.
    std::string baseText;
    int count = -1;
    float timer = 1;
};

// A plainer transition: a screen with a line of text and a bar. Any of its parts may be left out.
class UIPanel_Loading : public Component {
public:
    void Describe(Fields& fields) override;

    // Does nothing while it is showing.
    void ShowLoadTransition(const std::string& loadingText);
    void HideLoadTransition();

    Ref<SceneObject> LoadTransitionScreen;
    Ref<engine::Text> LoadTransitionLabel;
    Ref<engine::Slider> LoadTransitionProgressBar;
    Ref<engine::Text> LoadTransitionProgressLabel;

private:
    void OnCreated() override;

    bool m_showLoading = false;
};
