#pragma once

#include "engine/prelude.h"
#include "events/event_shop/event_shop_config.h"
#include "events/event_shop/event_shop_data.h"
#include "events/jigsaw/jigsaw_cycle_pack.h"
#include "events/jigsaw/jigsaw_task_track.h"
#include "events/open_event.h"
#include "events/timed_packs.h"
#include "game/activity_state.h"
#include "platform/common/singleton.h"
#include "platform/storage/stored_key.h"
#include "progress/goals/game_action_type_id.h"
#include "ui/framework/ui_panel_data_base.h"

class DrawnObject;
class PremiumCurrencyPackDefinition;
struct GiftReward;
enum class CategoryID;

// The event shop: a timed event in which the player earns event coins, spends them on a shop whose spending climbs a
// track of rewards, completes tasks for task points, may buy a progress pass, and is offered timed packs. Each run of
// the schedule's "event_shop2" names the table that configures it.
class ActivitySystem_EventShop : public SingletonClass<ActivitySystem_EventShop> {
public:
    static constexpr auto ActivityName = "event_shop2";
    // The camp's dragon power from which the event is open to the player.
    static constexpr int UnlockLimit = 15;

    // --- Lifecycle, coins and shop ---

    // Loads the schedule's current run: its configuration, saved progress and assets.
    void InitActivity();
    // The schedule's listener: the run changed.
    void RefreshActivityNow();
    void AddActivityListener();
    // Clears the progress when a new run has begun, and follows a run that was moved.
    void CheckResetActivity();
    // Has the HUD lay out and fill the event's entries, and with `autoShow` pop up what opens by itself.
    void ResetMainIcon(bool autoShow);
    bool IsUnlock() const;

    // Coins credited while the event is not running are lost.
    void AddEventCoin(int count);
    // `shopID` is the slot's position as decimal text.
    bool CanBuyEventShopItem(const std::string& shopID) const;
    // Takes the coins and counts the purchase; the caller gives the item.
    bool TryBuyEventShopItem(const std::string& shopID);
    // Where the shop points stand on their track: the step reached and the one aimed at, the points, and the
    // thresholds that bound the current step.
    void GetEventShop_PointsProgress(int& currentLevel, int& targetLevel, int& currentPoint, int& leftPoint,
                                     int& rightPoint) const;
    bool CanClaimEventShop_PointsReward(int point) const;
    // Records the claim; the caller gives the threshold's rewards.
    bool ClaimEventShop_PointReward(int point);
    bool HasClaimedEventShop_PointsReward(int point) const;
    // Whether any threshold can be claimed, with the points into the current step and its size.
    bool CanClaimEventShop_PointsReward(int& current, int& step) const;

    // --- Tasks and the progress pass ---

    void AddShopTaskAction(GameActionTypeID actionType, const Ref<DrawnObject>& targetObject,
                           const std::string& targetPrefab, int count, CategoryID targetCategoryID);
    void AddProgressTaskAction(GameActionTypeID actionType, const Ref<DrawnObject>& targetObject,
                               const std::string& targetPrefab, int count, CategoryID targetCategoryID);
    void TaskCheck_RefreshHaveObjectGoals();
    void TaskCheck_HaveHealedLandTotal();
    // A match-3 win in a row after the first counts one "PuzzlePlus"; a loss ends the row.
    void RecordEventShopTaskContinueWin();
    void ResetEventShopTaskContinueWin();

    // The day of the run, 1 on the day it starts.
    int DayOfRun() const;
    // Whether a task row counts today.
    bool IsTaskOpen(const JigsawTaskGoal& row) const;
    // The task rows with their progress, for counting.
    task_track::Track TaskTrack();
    bool CanClaimEventShopTask(const std::string& goalID) const;
    // Records the claim and pays its task points.
    bool ClaimEventShopTask(const std::string& goalID);
    bool HasClaimedEventShopTask(const std::string& goalID) const;
    bool CanClaimEventShopTask_Task() const;
    int GetCurrentEventShopTaskPoint() const;
    int GetEventShopTaskTotalPoints() const;
    bool CanClaimEventShopTask_PointsReward(int point) const;
    bool ClaimEventShopTask_PointReward(int point);
    bool HasClaimedEventShopTask_PointsReward(int point) const;
    void GetEventShopTask_PointsProgress(int& currentLevel, int& targetLevel, int& currentPoint, int& leftPoint,
                                         int& rightPoint) const;
    bool CanClaimEventShopTask_PointsReward(int& current, int& step) const;

    // Offered in runs that start in an even week of the month, for five days from the start.
    bool CanShowProgressPass(engine::DateTimeOffset& endTime) const;
    void BuyProgressPass();
    bool CanClaimEventShopProgressTask(int count) const;
    bool HasClaimedEventShopProgressTask(int count) const;
    // Records the step and pays its event coins.
    bool TryClaimEventShopProgressTask(int count);
    // Whether a step can be claimed, with the count so far and that of the step claimed next.
    bool CanClaimEventShopProgressTask(int& currentProgressCount, int& nextProgressCount) const;

    // --- Packs ---

    // For each pack: whether it is on offer and until when, whether it has yet to open by itself, its panel, and the
    // note that it has opened.
    bool CanShowSpecialSale(engine::DateTimeOffset& endDate) const;
    bool TryGetShowExtraPaySale(Shared<PremiumCurrencyPackDefinition>& packDef) const;
    static std::vector<GiftReward> GetExtraSpecialSales(const PremiumCurrencyPackDefinition& definition);
    void LoadExtraSpecialSale() const;
    void SaveExtraSpecialSale_Buy();
    void ResetExtraSpecialSale();

    bool CanShowPayPack(engine::DateTimeOffset& endTime) const;
    bool TryGetShowExtraPayPack(Shared<UIPanelDataBase>& panelData);
    // The rewards of the lucky pack of that index, drawn once in each run of the game.
    const RewardPackContainer& GetExtraPayPack(int index);
    // The lucky pack on offer: the one after the last bought, up to the sixth.
    int ExtraPayPackIndex() const;
    void LoadExtraPayPack() const;
    bool CanAutoShow_ExtraPayPack() const;
    void SaveExtraPayPack_AutoShow();
    void SaveExtraPayPack_Buy(int index);
    void ResetExtraPayPack();

    bool CanShowThreeAddOnePack(engine::DateTimeOffset& endTime) const;
    bool TryGetShowThreeAddOnePack(Shared<UIPanelDataBase>& panelData);
    void LoadThreeAddOnePack() const;
    bool CanAutoShow_ThreeAddOnePack() const;
    void SaveThreeAddOnePack_AutoShow();
    void SaveThreeAddOnePack_Buy();
    void ResetThreeAddOnePack();

    void InitCyclePack(const std::string& config);
    // Starts the sequence again for a new run, or when it ran past its end.
    void ResetActivity();
    bool CanShowCyclePack(engine::DateTimeOffset& endTime) const;
    bool CanBuy(int index) const;
    // Moves on to the next pack; the caller gives the rewards. False when that pack cannot be taken.
    bool ClaimReward(int index);
    bool TryGetShowExtraCyclePack(Shared<UIPanelDataBase>& panelData);
    void LoadExtraCyclePack() const;
    bool CanAutoShow_ExtraCyclePack() const;
    void SaveExtraCyclePack_AutoShow();
    void ResetExtraCyclePack();

    // --- Random picks of creatures for the packs ---

    static std::string GetRandomElfInEvent(int level);
    static std::string GetRandomNestInEvent();
    // Among the events running now, else from the home garden.
    static std::string GetRandomElfOrNestInEvent(int level, bool isNest);
    static std::string GetRandomElfInHome(int level);
    // Level 0 is an egg.
    static std::string GetRandomElfOrNestInHome(int level, bool isNest);
    static std::string GetRandomNestInSideJob();
    static std::string GetRandomElfInWarehouse(int level);
    static std::string GetRandomEggInWarehouse();
    // From a breed that the elf book has discovered.
    static std::string GetRandomElfOrEggInWarehouse(int level);

    // --- State ---

    ActivityState ActivityState_ = ActivityState::None;
    RemoteAssetState remoteAssetState = RemoteAssetState::None;
    OpenEvent openEvent;
    ActivityConfig_EventShop Config_EventShop;
    ActivityConfig_EventShopTask Config_EventShopTask;
    ActivityConfig_EventShopProgress Config_EventShopProgress;
    ActivityData_EventShop Data_EventShop;
    ActivityData_EventShopTask Data_EventShopTask;
    ActivityData_EventShopProgress Data_EventShopProgress;

    ActivityState CyclePackState = ActivityState::None;
    ActivityConfig_JigsawCyclePack Config_CyclePack;
    ActivityData_EventShopCyclePack Data_CyclePack;

    static const StoredInt SaveKey_ContinueWinTimes;
    static const StoredFlag SaveKey_SpecialSale;
    static const StoredFlag SaveKey_PayPackAutoShow;
    static const StoredInt SaveKey_PayPackIndex;
    static const StoredFlag SaveKey_CyclePackAutoShow;
    static const StoredFlag SaveKey_ThreeAddOneAutoShow;
    static const StoredFlag SaveKey_ThreeAddOne;

private:
    // The run loaded, or null.
    const OpenEventDate* Run() const;
    bool IsPlaying() const { return ActivityState_ == ActivityState::Playing; }
    // Playing, with its assets, after the first level's tutorial has begun.
    bool OfferBase() const;
    // S + from <= now <= S + to, in days from the run's start.
    bool InWindow(double fromDays, double toDays) const;
    void Fail(ActivityState state);
    void ListenToSchedule();
    void OnGameAction(GameActionTypeID actionType, const Ref<DrawnObject>& target);
    void SaveTasksAndRefresh();

    bool isAddListener = false;

    // Each pack's flags, through the fields below.
    PackFlags SpecialSaleFlags() const;
    PackFlags PayPackFlags() const;
    PackFlags ThreeAddOnePackFlags() const;
    PackFlags CyclePackFlags() const;

    mutable bool hasLoadData_ExtraSpecialSale = false;
    mutable bool hasBuy_ExtraSpecialSale = false;

    mutable bool hasLoadData_ExtraPayPack = false;
    mutable bool hasAutoShow_ExtraPayPack = false;
    mutable int LastBuyIndex_ExtraPayPack = 0;
    mutable bool hasBuy_ExtraPayPack = false; // in this run of the game
    engine::OrderedMap<int, RewardPackContainer> cachedRewardPack;

    mutable bool hasLoadData_ThreeAddOnePack = false;
    mutable bool hasAutoShow_ThreeAddOnePack = false;
    mutable bool hasBuy_ThreeAddOnePack = false;
    // The three parts of the three-plus-one pack, drawn on its first showing; empty until then.
    RewardPackContainer LastThreeAddOnePackContainer1, LastThreeAddOnePackContainer2, LastThreeAddOnePackContainer3;

    mutable bool hasLoadData_ExtraCyclePack = false;
    mutable bool hasAutoShow_ExtraCyclePack = false;
};
