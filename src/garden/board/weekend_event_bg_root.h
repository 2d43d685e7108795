#pragma once

#include "engine/prelude.h"

// The scenery of an event's map.
class WeekendEventBgRoot : public Component {
public:
    Bounds bounds; // the view stays within it
    Ref<SceneObject> cloudTran;
};
