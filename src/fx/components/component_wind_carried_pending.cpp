/*
 * Reports Init as pending; the speed is not kept.
 */
#include "fx/components/component_wind_carried.h"

#include "engine/core/pending.h"

void Component_WindCarried::Init(float) {
    engine::Pending("fx: object behaviours");
}
