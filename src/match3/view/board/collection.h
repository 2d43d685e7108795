#pragma once

#include "engine/prelude.h"

namespace match3 {

// The view of a toy, an antique or a mouse.
class Collection : public Component {};

} // namespace match3
