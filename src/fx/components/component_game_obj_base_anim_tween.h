#pragma once

#include "engine/prelude.h"

// The idle animation of a plain scene or interface object.
class Component_GameObjBaseAnimTween : public Component {};
