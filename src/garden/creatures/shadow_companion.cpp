/*
 * Registers the shadow component; its two switches are defined outside this source.
 */
#include "garden/creatures/shadow_companion.h"

REGISTER_COMPONENT(ShadowCompanion);
