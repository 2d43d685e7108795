#pragma once

#include "engine/prelude.h"
#include "events/activity_state.h"
#include "events/open_event.h"
#include "platform/common/singleton.h"
#include "progress/goals/game_action_type_id.h"
#include "ui/framework/ui_panel_data_base.h"

class DrawnObject;
enum class CategoryID;

// The names of its panels.
struct EventShopConfig {
    std::string UIPanel_EventShop, UIPanel_EventShop_Info;
    std::string UIPanel_EventShopTask, UIPanel_EventShopTask_Info;
    std::string UIPanel_EventShopProgress, UIPanel_EventShopProgress_Info;
};

// The event with a points shop.
class ActivitySystem_EventShop : public SingletonClass<ActivitySystem_EventShop> {
public:
    // The cycle pack on offer; claiming it moves on to the next. False when that pack cannot be bought.
    struct CyclePackData {
        int currentIndex = 0;
    } Data_CyclePack;
    bool ClaimReward(int index);
    void BuyProgressPass();

    void AddShopTaskAction(GameActionTypeID actionType, const Ref<DrawnObject>& targetObject,
                           const std::string& targetPrefab, int count, CategoryID targetCategoryID);
    void AddProgressTaskAction(GameActionTypeID actionType, const Ref<DrawnObject>& targetObject,
                               const std::string& targetPrefab, int count, CategoryID targetCategoryID);
    void AddEventCoin(int count);
    void TaskCheck_RefreshHaveObjectGoals();
    void TaskCheck_HaveHealedLandTotal();
    bool IsUnlock() const;
    void RecordEventShopTaskContinueWin();
    void ResetEventShopTaskContinueWin();

    ActivityState ActivityState_ = ActivityState::None;

    void InitActivity();
    // Whether the reward of a step can be claimed, with the count so far and that of the step.
    bool CanClaimEventShop_PointsReward(int& current, int& step) const;
    bool CanClaimEventShopTask_PointsReward(int& current, int& step) const;
    bool CanClaimEventShopProgressTask(int& current, int& step) const;
    bool CanClaimEventShopTask_Task() const;
    bool CanShowProgressPass(engine::DateTimeOffset& endTime) const;
    // For each pack: whether it is on offer and until when, whether it has yet to open by itself, its panel, and the
    // note that it has opened.
    bool CanShowPayPack(engine::DateTimeOffset& endTime) const;
    bool CanAutoShow_ExtraPayPack() const;
    bool TryGetShowExtraPayPack(Shared<UIPanelDataBase>& panelData);
    void SaveExtraPayPack_AutoShow();
    bool CanShowCyclePack(engine::DateTimeOffset& endTime) const;
    bool CanAutoShow_ExtraCyclePack() const;
    bool TryGetShowExtraCyclePack(Shared<UIPanelDataBase>& panelData);
    void SaveExtraCyclePack_AutoShow();
    bool CanShowThreeAddOnePack(engine::DateTimeOffset& endTime) const;
    bool CanAutoShow_ThreeAddOnePack() const;
    bool TryGetShowThreeAddOnePack(Shared<UIPanelDataBase>& panelData);
    void SaveThreeAddOnePack_AutoShow();
    RemoteAssetState remoteAssetState = RemoteAssetState::None;
    OpenEvent openEvent;
    EventShopConfig Config_EventShop;
};
