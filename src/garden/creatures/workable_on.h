#pragma once

#include "engine/prelude.h"

// Marks an object that creatures can work on.
class WorkableOn : public Component {};
