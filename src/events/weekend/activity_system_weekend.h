#pragma once

#include "engine/prelude.h"
#include "engine/values/date_time.h"
#include "events/open_event.h"
#include "game/activity_state.h"
#include "platform/common/singleton.h"
#include "ui/rewards/reward_pack_item.h"

class FogMap;
class Component_FogArea;
class DrawnObject;
enum class CategoryID;

class PremiumCurrencyPackDefinition;

// One weekend event, with the names of its icons, panels and scenery.
struct WeekendConfig {
    std::string ID;
    bool Match3 = false; // match-3 levels can be played from its map
    std::string EventIconName, pack1IconName, pack2IconName;
    std::string previewUI, playUI, showLastUI, energyShopUI;
    std::string eventBg;
};

// The player's progress in it.
struct WeekendData {
    engine::DateTimeOffset energy_StartCountDown;
};

// The weekend map event.
class ActivitySystem_Weekend : public SingletonClass<ActivitySystem_Weekend> {
public:
    // The gold pass, or a land of the weekend map, was bought.
    void BuyGoldPassCallBack();
    void BuyPremiumLandCallBack(const std::string& landSaveID);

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

    // What a won match-3 level adds to its rewards.
    std::vector<RewardPackItem> GetMatch3Reward();
    // Drops the cached goals of its fog areas.
    void ResetWeekEndLevel();
    bool InInfiniteDoubleTomato() const;
    engine::DateTimeOffset InfiniteDoubleTomato_EndTime;

    void InitActivity();
    bool IsUnlock() const;
    Task<> ExitEventLevel();
    void HideLoadingUI();
    void ShowEnterDialogue();
    void RefreshEnergyResume();
    void GetCurrentProgress(int& tier, int& pointsIntoTier, int& tierSpan, bool track);
    bool HasRewardCollected() const;
    bool CanClaimTomatoTask_PointsReward(int& current, int& step) const;
    bool TryGetCurrentMergePack(Shared<PremiumCurrencyPackDefinition>& pack, engine::DateTimeOffset& endTime);
    bool TryGetCurrentSpecialPack(Shared<PremiumCurrencyPackDefinition>& pack, engine::DateTimeOffset& endTime);
    void ShowCurrentMergePack();
    void ShowCurrentSpecialPack();
    RemoteAssetState remoteAssetState = RemoteAssetState::None;
    OpenEvent openEvent;
    int CurrentLevel = 0; // the tier
    WeekendConfig Config_Weekend;
    WeekendData Data_Weekend;
};
