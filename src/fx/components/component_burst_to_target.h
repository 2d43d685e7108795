#pragma once

#include "engine/prelude.h"

// Flies its object along a curve to a target.
class Component_BurstToTarget : public Component {};
