#pragma once

#include "engine/canvas/ui.h"
#include "engine/prelude.h"

// Gives an image one picture while a toggle is on and another while it is off.
class ToggleSpriteController : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStarted() override;
    void Apply(bool isOn) const { targetImage->picture = isOn ? selectedSprite : normalSprite; }

    Ref<engine::Toggle> toggle;
    Ref<engine::Image> targetImage;
    Shared<engine::Picture> normalSprite;
    Shared<engine::Picture> selectedSprite;
};

// A button with a look and a caption for on, and another pair for off. Any of the four may be left out.
class ToggleButton : public Component {
public:
    void Describe(Fields& fields) override;

    bool IsOn() const { return m_isOn; }
    bool Off() const { return !m_isOn; }
    void Turn(bool turnOn);
    void TurnOn() { Turn(true); }
    void TurnOff() { Turn(false); }
    void Event_ToggledByUIButton();

private:
    engine::NamedHandler m_onToggled; // After the player has flipped it.
    Ref<SceneObject> m_buttonSpriteOn;
    Ref<SceneObject> m_buttonSpriteOff;
    Ref<engine::Text> t_OnText;
    Ref<engine::Text> t_OffText;
    std::string OnText = "ScreenUI/Setting/ON";
    std::string OffText = "ScreenUI/Setting/OFF";
    bool m_isOn = false;
};

// Two tabs, numbered 1 and 2, each with a page.
class TabBarManager : public Component {
public:
    void Describe(Fields& fields) override;

    void ShowTab(int tabIndex) const;
    // The tab that is on, or else the first.
    void InitDefaultTab() const;

private:
    void OnStarted() override;
    void ListenTo(engine::Toggle& tab, int tabIndex);

    Ref<engine::Toggle> buttonTab1;
    Ref<engine::Toggle> buttonTab2;
    Ref<SceneObject> panel1;
    Ref<SceneObject> panel2;
};
