/*
 * Gives two speed-up methods bodies that call engine::Pending and leave the bar as it is.
 */
#include "fx/components/component_progress_meter.h"

#include "engine/core/pending.h"

void Component_ProgressMeter::TryInitSpeedUpButton(std::function<void()>) {
    engine::Pending("fx: object components");
}

void Component_ProgressMeter::ActivateSpeedUp() {
    engine::Pending("fx: object components");
}
