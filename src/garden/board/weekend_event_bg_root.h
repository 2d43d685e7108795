#pragma once

#include "engine/prelude.h"

// The scenery of an event's map: the box that the view keeps within there, in place of the level's own, and the cloud
// layer that drifts as the view moves across the map.
class WeekendEventBgRoot : public Component {
public:
    void Describe(Fields& fields) override;

    Rect bounds; // in world units, upright: the map is flat
    Ref<SceneObject> cloudTran;
};
