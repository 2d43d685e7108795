/*
 * Tapped ignores its argument here and only reports itself as pending.
 */
#include "garden/creatures/component_nest.h"

#include "engine/core/pending.h"

void Component_Nest::Tapped(int) {
    engine::Pending("garden: creatures");
}
