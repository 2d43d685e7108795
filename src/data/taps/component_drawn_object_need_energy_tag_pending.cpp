/*
 * Each member only reports to engine::Pending under one shared label; SetShown ignores its
 * argument, and HideOnDeadLand hands back a default-constructed Routine.
 */
#include "data/taps/component_drawn_object_need_energy_tag.h"

#include "engine/core/pending.h"

void Component_DrawnObjectNeedEnergyTag::Describe(Fields&) {
    engine::Pending("data: definitions and loot");
}

void Component_DrawnObjectNeedEnergyTag::SetShown(bool) {
    engine::Pending("data: definitions and loot");
}

Routine Component_DrawnObjectNeedEnergyTag::HideOnDeadLand() {
    engine::Pending("data: definitions and loot");
    return {};
}
