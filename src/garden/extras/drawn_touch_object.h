#pragma once

#include "engine/prelude.h"
#include "garden/objects/drawn_object.h"

// A piece of scenery that only reacts to touches.
class DrawnTouchObject : public DrawnObject {};
