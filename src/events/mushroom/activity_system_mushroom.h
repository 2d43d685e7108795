#pragma once

#include "engine/prelude.h"
#include "events/activity_state.h"
#include "platform/common/singleton.h"

class DrawnObject;

// The mushroom points event.
class ActivitySystem_Mushroom : public SingletonClass<ActivitySystem_Mushroom> {
public:
    void AddTaskPoints(const Ref<DrawnObject>& drawnObject);

    ActivityState ActivityState_ = ActivityState::None;
};
