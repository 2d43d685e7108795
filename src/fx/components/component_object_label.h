#pragma once

#include "engine/prelude.h"

class DrawnObject;
class SaveData_ObjectLabelComponent;

// A text that floats over a board object.
class Component_ObjectLabel : public Component {
public:
    static Ref<Component_ObjectLabel> Create(const Ref<DrawnObject>& owner, const std::string& text, bool isLocKey);
    void SetLabel(const std::string& text, bool isLocKey);
    std::string Text() const;
    void Destroy();
    Shared<SaveData_ObjectLabelComponent> GetSaveDataObject() const;
};
