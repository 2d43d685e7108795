#pragma once

#include "engine/prelude.h"
#include "events/activity_state.h"
#include "platform/common/singleton.h"

// The seasonal card album.
class CollectCardSystem : public SingletonClass<CollectCardSystem> {
public:
    void RewardCardPack(const std::string& packName, std::function<void()> callback = {});

    ActivityModuleState collectActivityState = ActivityModuleState::None;
    std::string curSeason;
};

// The album of the forest season.
class CollectCardSystem_Forest : public SingletonClass<CollectCardSystem_Forest> {
public:
    // Answers whether the album can run here.
    void TryCheckCollectCardSystem(std::function<void(bool)> callback);
    void TryStartCollectGuide();
};
