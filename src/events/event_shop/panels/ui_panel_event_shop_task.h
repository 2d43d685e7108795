#pragma once

#include "engine/canvas/scroll_view.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/ui.h"
#include "events/jigsaw/jigsaw_task_goal.h"
#include "ui/framework/countdown.h"
#include "ui/framework/ui_panel_base.h"

#include <optional>

class Component_Overlay_DrawnObjectIcon;
class ItemBreathTween;

// A row of the event shop's task list: a task with its progress and its claim or go button, or the count-down to the
// day on which the next tasks open.
class UI_EventShopTask_Task : public Component {
public:
    void Describe(Fields& fields) override;
    void Update() override;

    Task<> SetUI(std::string uiPrefab, JigsawTaskGoal eventShopTaskGoal, Ref<SceneObject> flyTarget,
                 std::function<void()> refreshSliderCB);
    void SetCountDownUI(engine::DateTimeOffset refreshTime, std::function<void()> refreshCB);
    void RefreshBtnState();
    void OnClickBtn();

private:
    Ref<SceneObject> normalRoot;
    Ref<Component_Overlay_DrawnObjectIcon> drawnObjectIcon;
    Ref<engine::Text> t_Desc, t_Progress, t_Points;
    Ref<engine::Button> btn_claim, btn_goto;
    Ref<engine::Text> t_claim, t_goto;
    Ref<SceneObject> checkGO, rectTran_PointRoot, countDownRoot;
    Ref<engine::Text> t_CountDownDesc, t_CountDown;

    std::string uiPrefab;
    std::optional<JigsawTaskGoal> _eventShopTaskGoal;
    Ref<SceneObject> _flyTargetRectTran;
    std::function<void()> _refreshSliderCB;
    countdown::Ticker countDown;
};

// The event shop's tasks open today, the count-down to the next ones, and the track that their points climb.
class UIPanel_EventShopTask : public UIPanelBase {
public:
    void Describe(Fields& fields) override;
    Routine OnShowUI() override;
    Routine OnHideUI() override;

    Task<> RefreshUI();
    Task<> RefreshBottomReward(bool useTween);
    void RefreshCountDown();
    void OnInfo();
    void OnClaimBottomReward();

protected:
    void RowsToShow(pictures_ahead::Rows& rows) override;

private:
    Ref<engine::Text> t_Title, t_CountDown;
    Ref<engine::ScrollView> scrollRect_Task;
    Ref<engine::Button> btn_BottomReward;
    Ref<ItemBreathTween> itemBreathTween_BottomReward;
    Ref<SceneObject> rectTran_FlyTarget;
    Ref<engine::Slider> slider_PointsProgress;
    Ref<engine::Text> t_CurrentProgress;
    Ref<SceneObject> gO_NextRewardRoot;
    Ref<Component_Overlay_DrawnObjectIcon> drawnObjectIcon_NextReward;
    Ref<engine::Text> t_NextRewardCount;

    std::vector<Ref<UI_EventShopTask_Task>> cachedTaskUI;
    std::string uiPrefabName_Task, uiPrefabName_TaskItem;
};
