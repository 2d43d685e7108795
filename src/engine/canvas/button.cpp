/*
 * Answers a tap with the template's handler and then the listeners, unless the button is not
 * interactable.
 */
#include "engine/canvas/button.h"

namespace engine {

REGISTER_COMPONENT(Button);

void Button::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Add("onTap", m_onTap);
}

void Button::Click() {
    if (!IsInteractable())
        return;
    if (m_onTap)
        m_onTap.Invoke();
    Clicked.Raise();
}

} // namespace engine
