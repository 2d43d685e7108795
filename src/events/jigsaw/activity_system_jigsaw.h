#pragma once

#include "engine/prelude.h"
#include "events/open_event.h"
#include "game/activity_state.h"
#include "platform/common/singleton.h"
#include "progress/goals/game_action_type_id.h"
#include "ui/framework/ui_panel_data_base.h"

class DrawnObject;
enum class CategoryID;

struct JigsawConfig {
    std::string UIPanel_Jigsaw; // the name of its panel
};

// The jigsaw event.
class ActivitySystem_Jigsaw : public SingletonClass<ActivitySystem_Jigsaw> {
public:
    // The cycle pack on offer; claiming it moves on to the next. False when that pack cannot be bought.
    struct CyclePackData {
        int currentIndex = 0;
    } Data_CyclePack;
    bool ClaimReward(int index);

    void AddJigsawTaskAction(GameActionTypeID actionType, const Ref<DrawnObject>& targetObject,
                             const std::string& targetPrefab, int count, CategoryID targetCategoryID);
    // False while the event is not running.
    bool TryAddJigsawCount(int count);
    void TaskCheck_RefreshHaveObjectGoals();
    void TaskCheck_HaveHealedLandTotal();
    bool IsUnlock() const;
    void RecordJigsawTaskContinueWin();
    void ResetJigsawTaskContinueWin();

    ActivityState ActivityState_ = ActivityState::None;

    void InitActivity();
    // Whether the reward of a step can be claimed, with the count so far and that of the step.
    bool CanClaim(int& current, int& step) const;
    bool CanClaimJigsawTask_PointsReward(int& current, int& step) const;
    bool CanClaimJigsawTask_Task() const;
    // Whether a piece can be placed.
    bool CanUnlock() const;
    // For each pack: whether it is on offer and until when, whether it has yet to open by itself, its panel, and the
    // note that it has opened.
    bool CanShowPayPack(engine::DateTimeOffset& endTime) const;
    bool CanAutoShow_ExtraPayPack() const;
    bool TryGetShowExtraPayPack(Shared<UIPanelDataBase>& panelData);
    void SaveExtraPayPack_AutoShow();
    bool CanShowGemsPack(engine::DateTimeOffset& endTime) const;
    bool CanAutoShow_ExtraGemsPack() const;
    bool TryGetShowExtraGemsPack(Shared<UIPanelDataBase>& panelData);
    void SaveExtraGemsPack_AutoShow();
    bool CanShowCyclePack(engine::DateTimeOffset& endTime) const;
    bool CanAutoShow_ExtraCyclePack() const;
    bool TryGetShowExtraCyclePack(Shared<UIPanelDataBase>& panelData);
    void SaveExtraCyclePack_AutoShow();
    bool CanShowPayPack2(engine::DateTimeOffset& endTime) const;
    bool CanAutoShow_ExtraPayPack2() const;
    bool TryGetShowExtraPayPack2(Shared<UIPanelDataBase>& panelData);
    void SaveExtraPayPack2_AutoShow();
    bool CanShowThreeAddOnePack(engine::DateTimeOffset& endTime) const;
    bool CanAutoShow_ThreeAddOnePack() const;
    bool TryGetShowThreeAddOnePack(Shared<UIPanelDataBase>& panelData);
    void SaveThreeAddOnePack_AutoShow();
    RemoteAssetState remoteAssetState = RemoteAssetState::None;
    OpenEvent openEvent;
    JigsawConfig Config_Jigsaw;
};
