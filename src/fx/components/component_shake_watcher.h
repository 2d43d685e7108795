#pragma once

#include "engine/prelude.h"

// An object that is shaken in the camera's stead.
class Component_ShakeWatcher : public Component {};
