/*
 * Switches pictures, captions and pages to match an on or off state. ToggleSpriteController and
 * TabBarManager follow toggles through their Changed events and apply the starting state
 * themselves. ToggleButton keeps its own flag, which a click flips through Event_ToggledByUIButton
 * and other code sets through Turn.
 */
#include "ui/widgets/toggle_switchers.h"

#include "settings/audio/audio_manager.h"

REGISTER_COMPONENT(ToggleSpriteController);
REGISTER_COMPONENT(ToggleButton);
REGISTER_COMPONENT(TabBarManager);

void ToggleSpriteController::Describe(Fields& fields) {
    fields.Add("toggle", toggle);
    fields.Add("targetImage", targetImage);
    fields.Add("normalSprite", normalSprite);
    fields.Add("selectedSprite", selectedSprite);
}

void ToggleSpriteController::OnStarted() {
    toggle->Changed.Subscribe(this, &ToggleSpriteController::Apply);
    Apply(toggle->IsOn());
}

void ToggleButton::Describe(Fields& fields) {
    fields.Add("m_buttonSpriteOn", m_buttonSpriteOn);
    fields.Add("m_buttonSpriteOff", m_buttonSpriteOff);
    fields.Add("t_OnText", t_OnText);
    fields.Add("t_OffText", t_OffText);
    fields.Add("OnText", OnText);
    fields.Add("OffText", OffText);
    fields.Add("m_isOn", m_isOn);
    fields.Add("onToggled", m_onToggled);
    fields.Handler("Event_ToggledByUIButton", this, &ToggleButton::Event_ToggledByUIButton);
}

// Does not invoke m_onToggled, so code can set the state without the handler taking it for a
// click.
void ToggleButton::Turn(bool turnOn) {
    m_isOn = turnOn;
    if (m_buttonSpriteOn)
        m_buttonSpriteOn->SetActive(turnOn);
    if (m_buttonSpriteOff)
        m_buttonSpriteOff->SetActive(!turnOn);
    if (const Ref<engine::Text> caption = turnOn ? t_OnText : t_OffText)
        caption->SetTerm(turnOn ? OnText : OffText);
}

void ToggleButton::Event_ToggledByUIButton() {
    AudioManager::Instance()->PLayButtonClicked();
    Turn(!m_isOn);
    // Runs after Turn, so a handler that asks IsOn gets the new state.
    if (m_onToggled)
        m_onToggled.Invoke();
}

void TabBarManager::Describe(Fields& fields) {
    fields.Add("buttonTab1", buttonTab1);
    fields.Add("buttonTab2", buttonTab2);
    fields.Add("panel1", panel1);
    fields.Add("panel2", panel2);
}

void TabBarManager::OnStarted() {
    ListenTo(*buttonTab1, 1);
    ListenTo(*buttonTab2, 2);
    InitDefaultTab();
}

void TabBarManager::ListenTo(engine::Toggle& tab, int tabIndex) {
    tab.Changed.Subscribe(this, [this, tabIndex](bool isOn) {
        // The tab that goes off is ignored, since the one that comes on decides the page.
        if (isOn)
            ShowTab(tabIndex);
    });
}

void TabBarManager::InitDefaultTab() const {
    if (!buttonTab2->IsOn())
        buttonTab1->SetOn(true);
    // Called directly because no SetOn happens when tab 2 is already on. If both are on, tab 1
    // wins.
    ShowTab(buttonTab1->IsOn() ? 1 : 2);
}

// Leaves the toggles as they are. A number other than 1 or 2 hides both pages.
void TabBarManager::ShowTab(int tabIndex) const {
    panel1->SetActive(tabIndex == 1);
    panel2->SetActive(tabIndex == 2);
}
