#pragma once

#include "engine/canvas/scroll_view.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/ui.h"
#include "events/jigsaw/jigsaw_task_goal.h"
#include "events/jigsaw/panels/jigsaw_strip.h"
#include "ui/framework/countdown.h"
#include "ui/framework/ui_panel_base.h"

#include <optional>

class Component_Overlay_DrawnObjectIcon;
class ItemBreathTween;

// A row of the jigsaw's task list: a task with its progress, its points and a button that claims it or leads to where
// it is done; or the count-down to the day on which the next tasks open.
class UI_JigsawTask_Task : public Component {
public:
    void Describe(Fields& fields) override;
    void Update() override;

    Task<> SetUI(JigsawTaskGoal jigsawTaskGoal, std::function<void(std::function<void()>)> recenterScrollviewCB,
                 Ref<SceneObject> flyTarget, std::function<void()> refreshSliderCB);
    void SetCountDownUI(engine::DateTimeOffset refreshTime, std::function<void()> refreshCB);
    void RefreshBtnState();
    // The task's text with its object, its level and its count filled in.
    static std::string DoSubstitutions(std::string targetString, const std::string& PrefabName, int TimesToComplete);
    void OnClickBtn();

private:
    void Claim();

    Ref<SceneObject> normalBg, normalRoot, greenRoot, mainRoot;
    Ref<engine::Button> btn;
    Ref<Component_Overlay_DrawnObjectIcon> drawnObjectIcon;
    Ref<engine::Text> t_Desc, t_Progress, t_Points;
    Ref<engine::Slider> slider_PointsProgress;
    Ref<SceneObject> rewardRoot, rectTran_PointRoot, countDownRoot;
    Ref<SceneObject> claimedMark; // the tick of a task claimed, which stays listed until the list is rebuilt
    Ref<engine::Text> t_CountDownDesc, t_CountDown;

    std::optional<JigsawTaskGoal> _jigsawTaskGoal;
    Ref<SceneObject> _flyTargetRectTran;
    std::function<void()> _refreshSliderCB;
    std::function<void(std::function<void()>)> _recenterScrollviewCB;
    countdown::Ticker countDown;
};

// A threshold of the points track: its reward, the fraction while it fills, and its claim.
class UI_JigsawTask_Reward : public Component {
public:
    void Describe(Fields& fields) override;

    void SetUI(int point, RewardPackItem rewardPackItem, int lastPoints, bool CanClaim, bool claimed);

private:
    void OnClaim();

    Ref<Component_Overlay_DrawnObjectIcon> drawnObjectIcon;
    Ref<engine::Text> t_Count, t_Points;
    Ref<SceneObject> checkIcon, effect1;
    Ref<ItemBreathTween> effect2;
    Ref<engine::Button> btn_Claim;
    int m_point = 0;
    RewardPackItem m_item;
};

// The jigsaw's tasks open today, the count-down to the next ones, and the strip of rewards that their points climb.
class UIPanel_JigsawTask : public UIPanelBase {
public:
    void Describe(Fields& fields) override;
    void OnInitUI() override;
    Routine OnShowUI() override;
    Routine OnHideUI() override;

    Task<> RefreshUI();
    void RefreshPointsReward();
    void RefreshSlider(bool useTween);
    void RefreshCountDown();
    void ScrollViewToCurrentPos(bool first, std::function<void()> finishCB);
    float CalculateCanCollectedPosX();

protected:
    void RowsToShow(pictures_ahead::Rows& rows) override;

private:
    Ref<engine::Text> t_Title, t_Desc, t_CountDown;
    Ref<engine::Button> btn_Close, btn_Info;
    Ref<engine::ScrollView> scrollRect_PointsReward;
    std::vector<Ref<UI_JigsawTask_Reward>> UI_PointsRewards;
    Ref<SceneObject> rectTran_FlyTarget;
    Ref<engine::Slider> slider_PointsProgress;
    Ref<engine::ScrollView> scrollRect_Task;
    std::vector<Ref<UI_JigsawTask_Task>> cachedTaskUI;
    JigsawStrip strip;
};

// The track's help: three lines and a picture.
class UIPanel_JigsawTask_Info : public UIPanelBase {
public:
    void Describe(Fields& fields) override;
    void OnInitUI() override;
    Routine OnShowUI() override;

private:
    Ref<engine::Text> t_Title, t_Tip1, t_Tip2, t_Tip3;
    Ref<Component_Overlay_DrawnObjectIcon> icon3;
    Ref<engine::Button> btnClose;
};
