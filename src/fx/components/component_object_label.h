#pragma once

#include "engine/prelude.h"

class DrawnObject;
class Localization_TextObjectToggler;
class SaveData_ObjectLabelComponent;

// A text that floats over a board object, and is saved with it.
class Component_ObjectLabel : public Component {
public:
    static constexpr float k_verticalSpacer = 0.05f;

    static Ref<Component_ObjectLabel> Create(const Ref<DrawnObject>& owner, const std::string& text, bool isLocKey);
    void SetLabel(const std::string& text, bool isLocKey);
    // What is shown.
    std::string Text() const;
    void SetText(const std::string& text);
    // Stands it on top of the object's pictures.
    void SetPosition();
    void Destroy();
    Shared<SaveData_ObjectLabelComponent> GetSaveDataObject() const;

private:
    Ref<Localization_TextObjectToggler> m_textObjectToggler;
    Ref<DrawnObject> m_owner;
    std::string m_localeKey;
    bool m_isLocKey = false;
};
