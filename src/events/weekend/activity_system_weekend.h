#pragma once

#include "engine/prelude.h"
#include "events/activity_state.h"
#include "platform/common/singleton.h"

// The weekend map event.
class ActivitySystem_Weekend : public SingletonClass<ActivitySystem_Weekend> {
public:
    void AddEnergy(int count);
    void AddInfiniteDoubleTomatoTime(int seconds);
    // From the configuration of the running event.
    std::string MusicName() const;
    Vector2 MapRewardPosition() const;
    void RefreshOnDrawnObjectChanged(const std::string& prefabName);
    void TriggerMergePack(const std::string& mergePrefab);

    ActivityState ActivityState_ = ActivityState::None;
};
