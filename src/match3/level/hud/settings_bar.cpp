/*
 * Opens and closes the settings drawer from a toggle button. The toggle holds the state: a
 * permitted click has SwitchActiveState bring the animation, drawing order, background and id
 * label into line with IsOpen.
 */
#include "match3/level/hud/settings_bar.h"

#include "engine/rig/rig.h"
#include "match3/level/level_controller.h"

namespace match3 {

REGISTER_COMPONENT(SettingsBar);

void SettingsBar::SetToggle(const Ref<engine::Toggle>& toggle, bool value, bool invokeCallback) {
    invokeCallback ? toggle->SetOn(value) : toggle->SetOnWithoutNotice(value);
}

void SettingsBar::Describe(Fields& fields) {
    fields.Add("bg", m_bg);
    fields.Add("uid", m_uid);
    fields.Add("btSetting", m_btSetting);
    fields.Add("animator", m_animator);
    fields.Handler("OnBtSettingClick", this, &SettingsBar::OnBtSettingClick);
    fields.Handler("OnTouchOverlay", this, &SettingsBar::OnTouchOverlay);
}

void SettingsBar::OnBtSettingClick() {
    const Ref<LevelController> controller = LevelController::Current();
    if (!controller || controller->IsOperatable(true))
        SwitchActiveState();
    else
        SetToggle(m_btSetting, !m_btSetting->IsOn(), false);
}

bool SettingsBar::CanEscape() {
    // Read before OnTouchOverlay, which may change it; the result tells whether there was an open
    // bar.
    const bool wasOpen = IsOpen();
    OnTouchOverlay();
    return wasOpen;
}

void SettingsBar::OnLevelWin() const {
    m_btSetting->interactable = false;
    SetToggle(m_btSetting, true, false);
}

void SettingsBar::SwitchActiveState() const {
    ShowButtons(IsOpen());
    SetToTop(IsOpen());
    m_bg->SetActive(IsOpen());
    if (m_uid)
        m_uid->SetActive(IsOpen());
}

void SettingsBar::ShowButtons(bool show) const {
    // The clip names are looked up as spelled here, so "Openning" has to match the animator's own.
    if (m_animator)
        m_animator->Play(show ? "Openning" : "Closing");
}

void SettingsBar::SetToTop(bool show) const {
    // Moves the parent, not the bar itself: a last sibling is drawn over the others, a first one
    // under them.
    if (const Ref<SceneObject> parent = Object()->Parent())
        show ? parent->SetAsLastSibling() : parent->SetAsFirstSibling();
}

} // namespace match3
