/*
 * Gives five label methods bodies that do no more than call engine::Pending. Those that owe a
 * result return a default-made one, so Text yields an empty string and Create yields no label.
 */
#include "fx/components/component_object_label.h"

#include "engine/core/pending.h"

Ref<Component_ObjectLabel> Component_ObjectLabel::Create(const Ref<DrawnObject>&, const std::string&, bool) {
    engine::Pending("fx: object components");
    return {};
}

void Component_ObjectLabel::SetLabel(const std::string&, bool) {
    engine::Pending("fx: object components");
}

std::string Component_ObjectLabel::Text() const {
    engine::Pending("fx: object components");
    return {};
}

void Component_ObjectLabel::Destroy() {
    engine::Pending("fx: object components");
}

Shared<SaveData_ObjectLabelComponent> Component_ObjectLabel::GetSaveDataObject() const {
    engine::Pending("fx: object components");
    return {};
}
