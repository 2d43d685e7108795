/*
 * Bodies for AddProgress and the two save methods that pass a label to engine::Pending;
 * GetSaveDataObject then returns an empty pointer.
 */
#include "fx/components/component_constructible.h"

#include "engine/core/pending.h"

void Component_Constructible::AddProgress(float) {
    engine::Pending("fx: object components");
}

Shared<SaveData_Constructible> Component_Constructible::GetSaveDataObject() const {
    engine::Pending("fx: object components");
    return {};
}

void Component_Constructible::InitFromSaveData(const Shared<SaveData_Constructible>&) {
    engine::Pending("fx: object components");
}
