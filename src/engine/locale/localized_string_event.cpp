/*
 * Puts a term's text in the selected language into a label and raises StringUpdated with it. Being
 * enabled, a new term and a change of language all lead through RefreshString to UpdateString.
 */
#include "engine/locale/localized_string_event.h"

#include "engine/canvas/text.h"
#include "engine/locale/locale.h"
#include "engine/scene/fields.h"

namespace engine {

REGISTER_COMPONENT(LocalizedStringEvent);

void LocalizedStringEvent::Describe(Fields& fields) {
    fields.Add("term", m_term);
    fields.Add("label", m_label);
}

void LocalizedStringEvent::SetTerm(std::string term) {
    m_term = std::move(term);
    RefreshString();
}

void LocalizedStringEvent::RefreshString() {
    // A term set while disabled is only stored; OnEnabled then refreshes, which also catches a
    // language changed in the meantime.
    if (IsActiveAndEnabled() && !m_term.empty())
        UpdateString(std::string(Locale::Text(m_term)));
}

void LocalizedStringEvent::UpdateString(const std::string& value) {
    if (const Ref<Text> label = m_label ? m_label : GetComponent<Text>())
        label->SetText(value);
    StringUpdated.Raise(value);
}

void LocalizedStringEvent::OnEnabled() {
    Locale::Changed().Subscribe(this, &LocalizedStringEvent::RefreshString);
    RefreshString();
}

void LocalizedStringEvent::OnDisabled() {
    Locale::Changed().Unsubscribe(this, &LocalizedStringEvent::RefreshString);
}

} // namespace engine
