#pragma once

#include "engine/prelude.h"
#include "platform/common/singleton.h"

// The jigsaw event.
class ActivitySystem_Jigsaw : public SingletonClass<ActivitySystem_Jigsaw> {
public:
    void TaskCheck_RefreshHaveObjectGoals();
};
