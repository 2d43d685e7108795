#pragma once

#include "engine/prelude.h"
#include "platform/common/singleton.h"

// The event with a points shop.
class ActivitySystem_EventShop : public SingletonClass<ActivitySystem_EventShop> {
public:
    void TaskCheck_RefreshHaveObjectGoals();
};
