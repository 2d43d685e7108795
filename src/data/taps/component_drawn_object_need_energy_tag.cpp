#include "data/taps/component_drawn_object_need_energy_tag.h"

#include "garden/board/component_filled_with_death.h"

REGISTER_COMPONENT(Component_DrawnObjectNeedEnergyTag);

void Component_DrawnObjectNeedEnergyTag::Describe(Fields& fields) {
    fields.Add("energyTag", energyTag);
}

void Component_DrawnObjectNeedEnergyTag::SetShown(bool shown) {
    if (energyTag)
        energyTag->SetActive(shown);
}

// The object learns whether it stands on dead land only after its parts have started.
Routine Component_DrawnObjectNeedEnergyTag::HideOnDeadLand() {
    co_await WaitFrame();
    if (GetComponentInParent<Component_FilledWithDeath>())
        HideEnergyTag();
}
