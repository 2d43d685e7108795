/*
 * Both shadow switches only call engine::Pending and change no object.
 */
#include "garden/creatures/shadow_companion.h"

#include "engine/core/pending.h"

void ShadowCompanion::TurnOnShadow() {
    engine::Pending("garden: creatures");
}

void ShadowCompanion::TurnOffShadow() {
    engine::Pending("garden: creatures");
}
