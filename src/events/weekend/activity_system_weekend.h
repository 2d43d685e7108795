#pragma once

#include "engine/prelude.h"
#include "engine/values/date_time.h"
#include "events/open_event.h"
#include "events/weekend/ui_weekend_fog_area_goal.h"
#include "events/weekend/weekend_config.h"
#include "events/weekend/weekend_data.h"
#include "events/weekend/weekend_goal_configs.h"
#include "game/activity_state.h"
#include "platform/common/singleton.h"
#include "platform/storage/stored_key.h"
#include "progress/goals/game_action_type_id.h"
#include "ui/rewards/reward_pack_item.h"

#include <functional>
#include <set>

class FogMap;
class Component_FogArea;
class DrawnObject;
class RewardItem;
class UIPanel_Weekend_Loading;
class Component_Overlay_DrawnObjectIcon;
namespace Qelm::Timer {
class TimerBase;
}
enum class CategoryID;

// A reward of the photo credits: unlocked at `point`, its bar running from `start_point`.
struct PhotoCreditReward {
    int point = 0;
    int start_point = 0;
    std::string name;
    int num = 0;
};

// The weekend event, the schedule's "weekend": a map of its own with its own energy, points over ten tiers of free and
// gold-pass rewards, goals that open its fog areas, a match-3 tomato task, photos, packs and premium lands.
class ActivitySystem_Weekend : public SingletonClass<ActivitySystem_Weekend> {
public:
    static constexpr auto ActivityName = "weekend";
    // The camp's dragon power needed to enter the map: CanEnter asks for more than UnlockLimit - 1.
    static constexpr int UnlockLimit = 15;
    static constexpr int TotalLevel = ActivityConfig_Weekend::TotalLevel;
    static constexpr int EnergyMax = 50;
    static constexpr int EnergyCountDownTime = 150; // seconds of server time a point
    static constexpr auto HomeLevelID = "Level_Home";

    // --- The run ---

    // Loads the run: saved progress, the schedule, the configuration, the goals, then the assets.
    void InitActivity();
    void RefreshActivityState();
    // The schedule's listener: a run opened or ended.
    void RefreshOpenEventChange();
    // Clears every part of the progress for the schedule's current run.
    void ResetData();
    void ShowPreviewFinish();
    void ShowLastRewardFinish();
    void AddActivityListener();
    void WeekendGameActionHandler(GameActionTypeID actionType, const Ref<DrawnObject>& targetObject);
    // Has the home HUD lay out and fill the weekend's entries, and with `autoShow` pop up what opens by itself.
    void RefreshMainUI(bool autoShow);
    // Elf power above 5 and match-3 level above 4.
    bool IsUnlock() const;
    bool CanEnter() const;
    // The id of its map level while it is playing; empty otherwise.
    std::string GetPlayingLevel() const;
    bool HasShowTutorDialog() const { return Data_Weekend.hasShowTutorDialog; }
    bool IsPlaying() const { return ActivityState_ == ActivityState::Playing; }
    bool IsLoadingPageUp() const { return !lastLoadingUIKey.empty(); }
    // The event is playing, and that level is its map.
    bool IsPlayingOnLevel(const std::string& levelID) const;
    // The templates that dress its map, by the names of those that they replace.
    engine::OrderedMap<std::string, std::string> TiledReplace() const;
    // From the configuration of the run.
    std::string MusicName() const { return Config_Weekend.bgm; }
    Vector2 MapRewardPosition() const { return Config_Weekend.mapRewardPosition; }
    // The configuration's `drawnObjectNextRechargeUI`, which may be empty.
    std::string RechargePanelName() const { return Config_Weekend.drawnObjectNextRechargeUI; }

    // --- Energy ---

    int CurrentEnergy() const { return Data_Weekend.CurrentEnergy; }
    // With no energy left, it tells the player so.
    bool CanCostEnergyOrTip();
    bool CostEnergy();
    // Refills a point every EnergyCountDownTime seconds up to EnergyMax, and starts or stops the countdown.
    void RefreshEnergyResume();
    void AddEnergy(int count);
    // Only while the event plays; false, with nothing charged, otherwise or when the gems are short.
    bool TryBuyEnergy50();
    bool TryBuyEnergy120();

    // --- Points and the two tracks ---

    void TryAddWeekendPoint(const Ref<DrawnObject>& drawnObject, CategoryID categoryID);
    void TryAddWeekendPointAsCurrency(const Ref<DrawnObject>& drawnObject);
    void FlyToFindTreasure(const Ref<DrawnObject>& drawnObject, int addCount);
    // The tier that the points are in (TotalLevel when all are complete), the points into it and its size.
    bool GetCurrentProgress(int& tempLevel, int& finishedInLevel, int& targetInLevel, bool flag = false);
    float CalculateSliderProgress() const;
    bool IsFreeCanCollect(int index) const;
    bool IsGoldPassCanCollect(int index) const;
    bool HasRewardCollected() const;
    Task<> GiveReward(bool isFree, int index);
    Task<> TryGiveRewards(bool isFree, bool addToWaitShow);
    void AutoGiveReward();
    void GiveAllPayReward();
    void BuyGoldPassCallBack();
    // Pays what a gold pass delivered before the run was read owes, once the run has been.
    void PayPassDeliveredUnread();
    // What the last-chance offer of an ended run holds: the tiers not reached, the pass's first when it was bought.
    bool TryGetLastBuyItems(std::vector<Shared<RewardItem>>& rewards);
    bool NeedShowLastEndBuy();
    // What a won match-3 level adds to its rewards, for the event's map; empty for none.
    std::vector<RewardPackItem> GetMatch3Reward();
    // The tracks' and the photos' rewards are for the home garden. Claimed elsewhere, the rewards panel says that they
    // wait there: -1 when every one waits at home, 0 for nothing to say.
    static int HomeSplit(const std::vector<RewardPackItem>& rewards);

    // --- Packs and premium lands ---

    void Load_PremiumLandBuyed();
    void Save_PremiumLandBuyed() const;
    bool IsPremiumLandBought(const std::string& saveID) const;
    void BuyPremiumLandCallBack(const std::string& landSaveID);
    void TapGoldFog(const Ref<Component_FogArea>& fogArea);
    bool TriggerMergePack(const std::string& mergePrefab);
    bool TryGetCurrentMergePack(const WeekendMergePack*& pack, engine::DateTimeOffset& endTime);
    void ShowCurrentMergePack();
    void ClearCurrentMergePack();
    bool TryGetCurrentSpecialPack(const WeekendSpecialPack*& pack, engine::DateTimeOffset& endTime);
    void ShowCurrentSpecialPack();
    bool ChangeToNextSpecialPackAfterBuy();

    // --- Its map, the loading page and the dialogues ---

    // Fetches the labels' assets one after another.
    static Task<> DownloadDependenciesSequenceAsync(std::vector<std::string> keys, std::function<void()> successCB,
                                                    std::function<void()> failCB);
    Task<> EnterEventLevel(bool showLoadingPage);
    Task<> ExitEventLevel();
    // Drops the cached goals of its fog areas.
    void ResetWeekEndLevel();
    void ShowLoadingUI();
    void SetLoadingProgress(float progress, float duration);
    Task<> HideLoadingUI();
    void ShowEnterDialogue();
    void OnEnterDialogueFinished();
    // Once a run, after the first entry's dialogue.
    void ShowTutorDialogue(const std::string& dialogKey, std::function<void()> callback);
    void ShowWeekendDialog(const std::string& dialogKey, std::function<void()> onComplete);

    // --- Fog goals, the tomato task and the photos ---

    // Lays one sign for each item of each goal over the fog of a freshly built map.
    void CreateFogAreaGoal(const FogMap& fogMap);
    // Shows the signs of the next areas to open and hides the rest.
    void RefreshWeekendFogAreaGoalsProgress();
    void RefreshOnDrawnObjectChanged(const std::string& prefabName);
    // The group that opens next among these areas, premium lands aside; NONE for none.
    FogGroupID GetNextShowFogGroupID(const std::vector<Ref<Component_FogArea>>& fogAreas) const;
    std::vector<FogGroupID> GetFogGroupIDsInSameGroup(FogGroupID fogGroupID) const;
    // Given and needed of each item, while the event plays and the group has a goal.
    std::optional<FogAreaProgress> GetFogAreaProgress(FogGroupID fogGroupID) const;
    // What is still needed, of the items that still need some.
    std::optional<engine::OrderedMap<std::string, int>> GetFogAreaNeedCount(FogGroupID fogGroupID) const;
    int GetFogAreaNeedCount(FogGroupID fogGroupID, const std::string& item) const;
    // Of that item on the board, those that can be given: not icons, not dying, not under fog.
    static int GetDrawnObjectCount(const std::string& item);
    bool CanGiveFogAreaItem(FogGroupID fogGroupID) const;
    // Where `count` signs stand over the area, spread along its fog from west to east.
    static std::vector<Vector3> GetFogTipPosition(const Component_FogArea& fogArea, int count);
    // Flies the items that the sign still needs off the board into it, and counts each that arrives.
    Task<> GiveFogAreaItem(Ref<UI_WeekendFogAreaGoal> marker, FogGroupID fogGroupID, std::string item,
                           Ref<Component_Overlay_DrawnObjectIcon> iconHolder);
    // A complete goal takes its signs away and starts the area's unfog.
    bool CheckIsFinishFogAreaGoal(FogGroupID fogGroupID, const Ref<Component_FogArea>& fogArea);
    void AddTomatoTaskAction(int count);
    bool CanClaimTomatoTask_PointsReward(int& current, int& step) const;
    // The thresholds of the task, smallest first; each is claimed once the points reach it.
    std::vector<int> TomatoTaskThresholds() const;
    bool CanClaimTomatoTaskPointsReward(int threshold) const;
    bool HasClaimedTomatoTaskPointsReward(int threshold) const;
    // Records the claim; the caller grants the reward.
    bool ClaimTomatoTaskPointReward(int threshold);
    // The level the points are in (all of them once the last is passed), its reward, the points into it and its size.
    void GetTomatoTask_PointsProgress(int& currentLevel, int& totalLevel, RewardPackItem& reward, int& pointsInLevel,
                                      int& levelSize) const;
    // The window of doubled tomatoes: its end and the server time of its last extension, kept across runs. Until they
    // are loaded the window reads as shut and nothing is saved.
    void AddInfiniteDoubleTomatoTime(int seconds);
    bool InInfiniteDoubleTomato() const;
    void LoadInfiniteDoubleTomatoData();
    void SaveInfiniteDoubleTomatoData() const;
    engine::DateTimeOffset InfiniteDoubleTomato_EndTime = engine::DateTimeOffset::MinValue();
    engine::DateTimeOffset infiniteDoubleTomato_CheckTime = engine::DateTimeOffset::MinValue();
    bool hasLoadInfiniteDoubleTomatoData = false;
    // --- The photos of the first theme, their letters and the rewards of their credits ---

    // A photo's status: 0 not found, 2 found and not yet seen on the desk, 1 seen.
    static const engine::OrderedMap<std::string, int> Photo_Credits;
    // The first time: its status becomes 2. False for a photo already found.
    bool DiscoveryNewPhoto(const std::string& photo);
    int GetPhotoStatus(const std::string& photo) const;
    // Once the desk has played its unlock: 2 becomes 1.
    bool TrySetSawPhoto(const std::string& photo);
    int GetPhotoDiscoveryCredits() const;
    const std::vector<PhotoCreditReward>& GetPhotoCreditRewards();
    bool HasWeekend1PhotoCreditClaimed(int index) const;
    // Claimed before it is granted, so that a second tap or the automatic claim finds it taken.
    bool TryClaimWeekend1PhotoCreditReward(int index);
    void TryClaimWeekend1PhotoCreditReward();
    void SetWeekend1PhotoCreditRewardClaimed(int index);
    // The letter of a photo new to the player; none for one already found.
    Task<> OpenWeekend1Letter(std::string prefabName);
    Task<> OpenWeekend1LetterInDesk(std::string photoName, bool showDialogue);
    std::optional<std::vector<PhotoCreditReward>> Weekend1PhotoCreditRewards; // read once

    // --- State ---

    ActivityState ActivityState_ = ActivityState::None;
    RemoteAssetState remoteAssetState = RemoteAssetState::None;
    OpenEvent openEvent;
    int CurrentLevel = 0; // the tier, as last computed
    ActivityConfig_Weekend Config_Weekend;
    bool HasConfig = false; // Config_Weekend was read for a run
    ActivityData_Weekend Data_Weekend;
    ActivityConfig_WeekendFogGoal Config_WeekendFogGoal;
    ActivityData_WeekendFogGoal Data_WeekendFogGoal;
    ActivityConfig_TomatoTask Config_TomatoTask;
    ActivityData_TomatoTask Data_TomatoTask;
    // The premium lands bought in the run, by save id; none before the first. Stored as a list of the ids.
    static const StoredText& SaveKey_WEEKEND_PremiumLandBuyed;
    std::optional<engine::OrderedSet<std::string>> PremiumLandBuyed;
    bool hasLoadPremiumLandBuyed = false;
    // The signs over the fog of the map now built, by group and item; none once they were dropped.
    using FogGoalMarkers = engine::OrderedMap<FogGroupID, engine::OrderedMap<std::string, Ref<UI_WeekendFogAreaGoal>>>;
    std::optional<FogGoalMarkers> _cachedFogAreaGoals;

private:
    const OpenEventDate* Run() const { return openEvent.CurrentOpenEvent.Get(); }
    void UseConfig(const std::string& text);
    void Fail(ActivityState state);
    void ListenToSchedule();
    void FetchAssets(std::function<void()> thenReady);
    bool TryBuyEnergy(int gems, int energy);
    RewardPackItem TierReward(bool isFree, int index) const;
    std::vector<bool>& Claims(bool isFree);
    bool CanClaimPhotoCreditStep(int index);
    void ClaimPhotoCreditStep(int index); // one that can be claimed
    bool AllFreeClaimed() const;
    void QueueTaskFinish() const;
    void RefreshProgressOnHud() const;
    void TimeInfiniteDoubleTomatoEnd();
    std::vector<Ref<Component_FogArea>> FogAreasOnTheBoard() const;
    Task<> MakeFogAreaGoal(Ref<Component_FogArea> fogArea, std::string item, Vector3 position, bool shown);

    static inline bool isAddListener = false;
    bool isEnteringEventLevel = false;
    bool isExitingEventLevel = false;
    std::string lastLoadingUIKey;
    Ref<UIPanel_Weekend_Loading> cachedLoadingUI;
    Shared<Qelm::Timer::TimerBase> timer_InfiniteDoubleTomatoEnd;
    std::set<std::string> m_lettersComing; // the photos whose first letter is on its way
};
