/*
 * Flips a control between on and off, shows the object for its state and tells listeners. Clicks
 * and setters alike end in Set, which stores the state, swaps the objects, switches off the rest
 * of the group and raises its own notices last.
 */
#include "engine/canvas/toggle.h"

namespace engine {

REGISTER_COMPONENT(Toggle);
REGISTER_COMPONENT(ToggleGroup);

void ToggleGroup::Describe(Fields& fields) {
    fields.Add("allowSwitchOff", allowSwitchOff);
}

void Toggle::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Add("on", m_on);
    fields.Add("whenOn", m_whenOn);
    fields.Add("whenOff", m_whenOff);
    fields.Add("onChange", m_onChange);
    fields.Add("onSelect", m_onSelect);
}

Ref<ToggleGroup> Toggle::Group() const {
    return GetComponentInParent<ToggleGroup>();
}

void Toggle::OnPointerClick(PointerEvent&) {
    const Ref<ToggleGroup> group = Group();
    // Binds clicks alone: SetOn(false) can still leave the group with none on.
    const bool mustStayOn = m_on && group && !group->allowSwitchOff;
    if (IsInteractable() && !mustStayOn)
        SetOn(!m_on);
}

void Toggle::Set(bool on, bool notify) {
    if (on == m_on)
        return;
    m_on = on;
    Show();
    if (const Ref<ToggleGroup> group = Group(); group && on) {
        // Goes one level deep, since a toggle being switched off skips this branch. Toggles whose
        // own Group() is another are left alone.
        for (const Ref<Toggle>& other : group->GetComponentsInChildren<Toggle>(true)) {
            if (other && other != this && other->Group() == group)
                other->Set(false, notify);
        }
    }
    if (!notify)
        return;
    if (m_onChange)
        m_onChange.Invoke(on ? "true" : "false");
    if (m_onSelect && on)
        m_onSelect.Invoke();
    Changed.Raise(on);
}

void Toggle::Show() const {
    if (m_whenOn)
        m_whenOn->SetActive(m_on);
    if (m_whenOff)
        m_whenOff->SetActive(!m_on);
}

} // namespace engine
