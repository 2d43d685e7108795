#pragma once

#include "events/activity_state.h"
#include "platform/common/singleton.h"

// The harvest event.
class ActivitySystem_GrapeHarvest : public SingletonClass<ActivitySystem_GrapeHarvest> {
public:
    bool IsUnlock() const;
    void RecordMatch3ContinueWin();
    void ResetMatch3ContinueWin();

    ActivityState ActivityState_ = ActivityState::None;
};
