#pragma once

#include "engine/prelude.h"
#include "events/jigsaw/jigsaw_config.h"
#include "events/jigsaw/jigsaw_cycle_pack.h"
#include "events/jigsaw/jigsaw_data.h"
#include "events/jigsaw/jigsaw_task_track.h"
#include "events/open_event.h"
#include "events/timed_packs.h"
#include "game/activity_state.h"
#include "platform/common/singleton.h"
#include "progress/goals/game_action_type_id.h"
#include "ui/framework/ui_panel_data_base.h"

#include <array>

class DrawnObject;
enum class CategoryID;

// The jigsaw event, the schedule's "jigsaw2": pieces earned in play uncover a picture at random, final rewards wait
// at counts of pieces, a task track pays points towards rewards of its own, and five packs are offered in turn.
class ActivitySystem_Jigsaw : public SingletonClass<ActivitySystem_Jigsaw> {
public:
    static constexpr auto ActivityName = "jigsaw2";
    // The camp's dragon power from which the event is open to the player.
    static constexpr int UnlockLimit = 15;

    // --- The run and the picture ---

    // Loads the schedule's current run: its configuration, saved progress and assets.
    void InitActivity();
    // The schedule's listener: a run opened or ended.
    void RefreshActivityNow();
    void AddActivityListener();
    // Clears the progress when a new run has begun, and follows a run whose end was moved.
    void CheckResetActivity();
    // Has the HUD lay out and fill the event's entries, and with `autoShow` pop up what opens by itself.
    void ResetMainIcon(bool autoShow);
    bool IsUnlock() const;

    // Pieces granted while the event is not running are lost.
    bool TryAddJigsawCount(int count);
    // Uncovers, at random, a position for each piece not yet placed, stopping on the next tip's count and giving its
    // tip. False when nothing was uncovered.
    bool TryUnlockJigsaw(std::vector<int>& unlockPos, std::string& unlockTip);
    // Whether a piece waits to be placed.
    bool CanUnlock() const;
    // Whether the next final reward can be claimed, with the pieces so far and the count of that reward.
    bool CanClaim(int& currentCount, int& nextClaimCount) const;
    bool CanClaimReward(int pos) const;
    // Records the claim; the caller gives the rewards.
    bool TryClaimReward(int pos);
    bool HasClaimReward(int pos) const;

    // --- The task track ---

    void AddJigsawTaskAction(GameActionTypeID actionType, const Ref<DrawnObject>& targetObject,
                             const std::string& targetPrefab, int count, CategoryID targetCategoryID);
    // A match-3 win in a row after the first counts one "PuzzlePlus"; a loss ends the row.
    void RecordJigsawTaskContinueWin();
    void ResetJigsawTaskContinueWin();
    void TaskCheck_HaveHealedLandTotal();
    void TaskCheck_RefreshHaveObjectGoals();

    // The day of the run, 1 on the day it starts.
    int DayOfRun() const;
    bool CanClaimJigsawTask(const std::string& goalID) const;
    // Records the claim; its points are the sum of the claimed rows.
    bool ClaimJigsawTask(const std::string& goalID);
    bool HasClaimedJigsawTask(const std::string& goalID) const;
    int GetCurrentJigsawTaskPoint() const;
    int GetJigsawTaskTotalPoints() const;
    bool CanClaimJigsawTaskPointsReward(int point) const;
    // Records the claim; the caller gives the threshold's reward.
    bool ClaimJigsawTaskPointReward(int point);
    bool HasClaimedJigsawTaskPointsReward(int point) const;
    // The threshold reached, their number, and the points into the step in progress and its size.
    void GetJigsawTask_PointsProgress(int& currentLevel, int& totalLevel, int& currentPointInLevel,
                                      int& levelPoint) const;
    // Whether a point reward waits, with the points into the step in progress and its size.
    bool CanClaimJigsawTask_PointsReward(int& currentPointInStep, int& stepPoint) const;
    bool CanClaimJigsawTask_Task() const;

    // --- Packs ---

    // For each pack: whether it is on offer and until when, its panel, whether it has yet to open by itself, and the
    // note that it has opened; for those that are bought, the note of the purchase.
    bool CanShowPayPack(engine::DateTimeOffset& endTime) const;
    bool TryGetShowExtraPayPack(Shared<UIPanelDataBase>& panelData);
    bool CanAutoShow_ExtraPayPack() const;
    void SaveExtraPayPack_AutoShow();
    void LoadExtraPayPack() const;
    void ResetExtraPayPack();
    void SaveExtraPayPack_Buy();
    RewardPackContainer GetExtraPayPack() const;

    bool CanShowGemsPack(engine::DateTimeOffset& endTime) const;
    bool TryGetShowExtraGemsPack(Shared<UIPanelDataBase>& panelData);
    bool CanAutoShow_ExtraGemsPack() const;
    void SaveExtraGemsPack_AutoShow();
    void LoadExtraGemsPack() const;
    void ResetExtraGemsPack();
    void SaveExtraGemsPack_Buy();
    RewardPackContainer GetExtarGemsPack() const;

    void InitCyclePack(const std::string& config);
    // Starts the sequence again for a new run, or when it ran past its end.
    void ResetActivity();
    bool CanShowCyclePack(engine::DateTimeOffset& endTime) const;
    bool CanBuy(int index) const;
    // Moves on to the next pack; the caller gives the rewards. False when that pack cannot be taken.
    bool ClaimReward(int index);
    bool TryGetShowExtraCyclePack(Shared<UIPanelDataBase>& panelData);
    bool CanAutoShow_ExtraCyclePack() const;
    void SaveExtraCyclePack_AutoShow();
    void LoadExtraCyclePack() const;
    void ResetExtraCyclePack();

    // The lucky pack: after each purchase the next, up to the sixth, from the next start of the game.
    bool CanShowPayPack2(engine::DateTimeOffset& endTime) const;
    bool TryGetShowExtraPayPack2(Shared<UIPanelDataBase>& panelData);
    bool CanAutoShow_ExtraPayPack2() const;
    void SaveExtraPayPack2_AutoShow();
    void LoadExtraPayPack2() const;
    void ResetExtraPayPack2();
    void SaveExtraPayPack2_Buy(int number);
    // Drawn once for each number in a run of the game.
    const RewardPackContainer& GetExtraPayPack2(int number);
    int ExtraPayPack2Number() const;

    bool CanShowThreeAddOnePack(engine::DateTimeOffset& endTime) const;
    bool TryGetShowThreeAddOnePack(Shared<UIPanelDataBase>& panelData);
    bool CanAutoShow_ThreeAddOnePack() const;
    void SaveThreeAddOnePack_AutoShow();
    void LoadThreeAddOnePack() const;
    void ResetThreeAddOnePack();
    void SaveThreeAddOnePack_Buy();

    Wording ExtraPayPack_Title() const;
    Wording ExtraPayPack_Desc() const;
    Wording ExtraGemsPack_Title() const { return ExtraPayPack_Title(); }
    Wording ExtraGemsPack_Desc() const { return ExtraPayPack_Desc(); }

    // --- State ---

    ActivityState ActivityState_ = ActivityState::None;
    RemoteAssetState remoteAssetState = RemoteAssetState::None;
    OpenEvent openEvent;
    ActivityConfig_Jigsaw Config_Jigsaw;
    ActivityData_Jigsaw Data_Jigsaw;
    ActivityConfig_JigsawTask Config_JigsawTask;
    ActivityData_JigsawTask Data_JigsawTask;

    static constexpr int ExtraPayPack_PayID = 182;
    static constexpr int ExtraGemsPack_Cost = 150;
    ActivityState CyclePackState = ActivityState::None;
    ActivityConfig_JigsawCyclePack Config_CyclePack;
    ActivityData_JigsawCyclePack Data_CyclePack;

private:
    // The run loaded, or null.
    const OpenEventDate* Run() const;
    bool IsPlaying() const { return ActivityState_ == ActivityState::Playing; }
    // Playing with its assets, open to the player, after the first level's tutorial has begun.
    bool OfferBase() const;
    // S + from <= now <= S + to, in days from the run's start.
    bool InWindow(double fromDays, double toDays) const;
    bool IsTaskOpen(const JigsawTaskGoal& row) const;
    // The task rows with their progress, for counting.
    task_track::Track TaskTrack();
    void Fail(ActivityState state);
    void ListenToSchedule();
    void SaveTasksAndRefresh();

    static inline bool isAddListener = false;

    // Each pack's flags, through the fields below.
    PackFlags PayPackFlags() const;
    PackFlags GemsPackFlags() const;
    PackFlags CyclePackFlags() const;
    PackFlags LuckyPackFlags() const;
    PackFlags ThreeAddOnePackFlags() const;

    mutable bool hasLoadData_ExtraPayPack = false;
    mutable bool hasAutoShow_ExtraPayPack = false;
    mutable bool hasBuy_ExtraPayPack = false;
    mutable bool hasLoadData_ExtraGemsPack = false;
    mutable bool hasAutoShow_ExtraGemsPack = false;
    mutable bool hasBuy_ExtraGemsPack = false;
    mutable bool hasLoadData_ExtraCyclePack = false;
    mutable bool hasAutoShow_ExtraCyclePack = false;
    engine::OrderedMap<int, RewardPackContainer> cachedRewardPack2;
    mutable bool hasLoadData_ExtraPayPack2 = false;
    mutable bool hasAutoShow_ExtraPayPack2 = false;
    mutable bool hasBuy_ExtraPayPack2 = false; // in this run of the game
    mutable int LastBuyIndex_ExtraPayPack2 = 0;
    mutable bool hasLoadData_ThreeAddOnePack = false;
    mutable bool hasAutoShow_ThreeAddOnePack = false;
    mutable bool hasBuy_ThreeAddOnePack = false;
    // The three parts of the three-plus-one pack, drawn on its first showing; empty until then.
    RewardPackContainer LastThreeAddOnePackContainer1, LastThreeAddOnePackContainer2, LastThreeAddOnePackContainer3;
};
