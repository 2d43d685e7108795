#pragma once

#include "engine/prelude.h"
#include "events/activity_state.h"
#include "platform/common/singleton.h"

class FogMap;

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
    Task<> OpenWeekend1LetterInDesk(std::string photoName, bool showDialogue);

    ActivityState ActivityState_ = ActivityState::None;

    // The event is running, and that level is its map.
    bool IsPlayingOnLevel(const std::string& levelID) const;
    // The templates that dress its map, by the names of those that they replace.
    engine::OrderedMap<std::string, std::string> TiledReplace() const;
    void CreateFogAreaGoal(const FogMap& fogMap);
    void RefreshWeekendFogAreaGoalsProgress();
};
