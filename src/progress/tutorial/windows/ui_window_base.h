#pragma once

#include "ui/framework/ui_panel_base.h"

namespace engine {
class Button;
class Image;
class RigGraphic;
} // namespace engine

namespace QelmCore {

// What the core library's windows can do.
class IWindow {
public:
    virtual ~IWindow() = default;
    virtual Ref<SceneObject> Transform() const = 0;
    virtual void Init() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Close(bool destroy) = 0;
    virtual void ClearUIComponents() = 0;
};

// A window of the core library that is also a game panel; the panel system opens and closes it like any other.
class UI_WindowBase : public UIPanelBase, public IWindow {
public:
    Ref<SceneObject> Transform() const override { return Object(); }
    void Init() override {}
    void ClearUIComponents() override {}
    // Activates the window, then tells it.
    void Show() override;
    // Tells the window, then deactivates it.
    void Hide() override;
    // Destroys the window whatever `destroy` says, through the register when it is there.
    void Close(bool destroy) override;

protected:
    void OnStarted() override { Init(); }
    virtual void OnClose() {}
    virtual void OnHide() {}
    virtual void OnShow() {}
};

// The match-3 playing window: sound and music switches, the way home, and a skip to the win.
class Window_Playing : public UI_WindowBase {
public:
    static constexpr const char* NAME = "Window_Playing";
    static inline Ref<Window_Playing> Instance;

    void Describe(Fields& fields) override;
    void Init() override;
    void ClearUIComponents() override;

    void ShowSkip();
    void ChangeBtnMusicState(bool check);
    void ChangeBtnSoundState(bool check);
    void ShowLog(const std::string& content);

    Ref<engine::Button> BTN_Music, BTN_Sound, BTN_Home, BTN_Skip;
    Ref<engine::Image> imgMusic, imgLineMusic, imgSound, imgLineSound;
    Ref<engine::RigGraphic> Skeletal_SceneChange;
    Ref<SceneObject> SkipContainer;

private:
    static void ChangeState(const Ref<engine::Button>& button, const Ref<engine::Image>& icon,
                            const Ref<engine::Image>& line, bool check);
};

} // namespace QelmCore

using QelmCore::UI_WindowBase, QelmCore::Window_Playing;
