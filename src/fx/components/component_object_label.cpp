/*
 * Builds a floating text for a board object, sets it above the object's bounds and packs it for
 * saving. Create fills in the owner and the toggler before SetLabel and SetPosition, which use
 * them without a check. SetLabel's raw key or text is what gets saved, while the toggler holds
 * what is shown.
 */
#include "fx/components/component_object_label.h"

#include "core/globals/globals.h"
#include "garden/objects/drawn_object.h"
#include "services/save/object_part_records.h"
#include "settings/text/localization_components.h"

Ref<Component_ObjectLabel> Component_ObjectLabel::Create(const Ref<DrawnObject>& owner, const std::string& text,
                                                         bool isLocKey) {
    const auto label = owner->Object()->AddComponent<Component_ObjectLabel>();
    label->m_owner = owner;
    label->m_textObjectToggler =
        Instantiate("FloatingTextPro_ObjectLabel1")->GetComponent<Localization_TextObjectToggler>();
    label->SetLabel(text, isLocKey);
    label->SetPosition();
    return label;
}

void Component_ObjectLabel::SetLabel(const std::string& text, bool isLocKey) {
    m_localeKey = text;
    m_isLocKey = isLocKey;
    // A term follows the language; a text of its own stays as it is.
    if (isLocKey)
        m_textObjectToggler->SetText_ByLocKey(text);
    else
        SetText(text);
}

std::string Component_ObjectLabel::Text() const {
    return m_textObjectToggler ? m_textObjectToggler->GetText() : "";
}

// Changes the shown text alone: m_localeKey stays, so a save still writes what SetLabel last
// received.
void Component_ObjectLabel::SetText(const std::string& text) {
    m_textObjectToggler->SetText(text);
}

void Component_ObjectLabel::SetPosition() {
    const Ref<SceneObject>& label = m_textObjectToggler->Object();
    const float top = Globals::GetTotalBounds(m_owner->Root()).Max().y;
    // With the bounds ending at y = 2, the label stands at 2.05.
    label->SetPosition({m_owner->X(), top + k_verticalSpacer, m_owner->Z()});
    label->SetParent(m_owner->LocalPositionAnimTarget());
}

void Component_ObjectLabel::Destroy() {
    // The text is an object of its own; destroying this component alone would leave it behind.
    if (m_textObjectToggler)
        engine::Destroy(m_textObjectToggler->Object());
    engine::Destroy(this);
}

Shared<SaveData_ObjectLabelComponent> Component_ObjectLabel::GetSaveDataObject() const {
    const auto data = MakeShared<SaveData_ObjectLabelComponent>();
    data->m_labelText = m_localeKey;
    data->isLockey = m_isLocKey;
    return data;
}
