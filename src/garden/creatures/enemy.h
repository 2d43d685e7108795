#pragma once

#include "engine/prelude.h"
#include "garden/creatures/being.h"

// A hostile creature.
class Enemy : public Being {};
