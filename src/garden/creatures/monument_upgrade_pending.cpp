/*
 * Gives MonumentUpgrade::Tapped a body that only calls engine::Pending.
 */
#include "garden/creatures/monument_upgrade.h"

#include "engine/core/pending.h"

void MonumentUpgrade::Tapped() {
    engine::Pending("garden: creatures");
}
