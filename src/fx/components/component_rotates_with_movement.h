#pragma once

#include "engine/prelude.h"

// Turns a creature to face the way that it goes.
class Component_RotatesWithMovement : public Component {};
