#pragma once

#include "engine/prelude.h"
#include "events/activity_state.h"
#include "platform/common/singleton.h"

class FogMap;
class Component_FogArea;
class DrawnObject;
enum class CategoryID;

// The weekend map event.
class ActivitySystem_Weekend : public SingletonClass<ActivitySystem_Weekend> {
public:
    void AddEnergy(int count);
    void AddTomatoTaskAction(int count);
    // The id of its map level; empty while it is not running.
    std::string GetPlayingLevel() const;
    Task<> EnterEventLevel(bool showLoadingPage);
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
    bool IsPlaying() const { return ActivityState_ == ActivityState::Playing; }
    int CurrentEnergy() const;
    // With no energy left, it tells the player so.
    bool CanCostEnergyOrTip();
    bool CostEnergy();
    void TryAddWeekendPoint(const Ref<DrawnObject>& drawnObject, CategoryID categoryID);
    void TryAddWeekendPointAsCurrency(const Ref<DrawnObject>& drawnObject);
    void TapGoldFog(const Ref<Component_FogArea>& fogArea);
    Task<> OpenWeekend1Letter(std::string prefabName);
    // The configuration's `drawnObjectNextRechargeUI`, which may be empty.
    std::string RechargePanelName() const;
};
