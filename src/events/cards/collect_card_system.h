#pragma once

#include "engine/prelude.h"
#include "game/activity_state.h"
#include "platform/common/singleton.h"

// The seasonal card album.
class CollectCardSystem : public SingletonClass<CollectCardSystem> {
public:
    void RewardCardPack(const std::string& packName, std::function<void()> callback = {});

    // What the season-end notice counts: the player's cards and all cards, and the card groups completed and those of
    // the current season.
    int CollectedCardCount() const;
    int DefinedCardCount() const;
    int GetCompletedGroup() const;
    int CurrentGroupCount() const;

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
