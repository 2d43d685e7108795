/*
 * LoadShouts only calls engine::Pending here and adds nothing to `ShoutSets`.
 */
#include "garden/creatures/shouts.h"

#include "engine/core/pending.h"

void Shouts::LoadShouts() {
    engine::Pending("garden: creatures");
}
