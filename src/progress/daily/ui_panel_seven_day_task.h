#pragma once

#include "engine/canvas/ui.h"
#include "events/jigsaw/jigsaw_task_goal.h"
#include "ui/framework/ui_panel_base.h"

#include <optional>

class Component_Overlay_DrawnObjectIcon;
class DrawnObject;
class ItemBreathTween;
class UIPanel_SevenDayTask;
class UISliderAnimator;

// The tab of one day of the week: chosen or not, locked until its day comes, ticked once all is claimed.
class UI_SevenDayTaskTab : public Component {
public:
    void Describe(Fields& fields) override;

    void Refresh(bool chosen, int dayOfWeek, const Ref<UIPanel_SevenDayTask>& panel);
    void OnChoose();

private:
    Ref<SceneObject> InChooseBg, btn_Choose, lockObj, gouObj, redPoint;
    Ref<engine::Text> t_Day;
    int day = 0;
    Ref<UIPanel_SevenDayTask> curPanel;
    bool isLock = true;
};

// One task of a day: its progress and points, and a button to go, to claim, or to show it claimed.
class UI_SevenDayTask : public Component {
public:
    void Describe(Fields& fields) override;

    void Refresh(const JigsawTaskGoal& row, const Ref<UIPanel_SevenDayTask>& panel);
    void OnClaim();

private:
    void SetState(TaskState state);

    Ref<SceneObject> canClaimBg, btn_GoTo, btn_Claim, btn_Claimed, claimedIconRoot, scoreIcon, claimLockIcon;
    Ref<Component_Overlay_DrawnObjectIcon> itemParent;
    Ref<engine::Text> t_TaskName, t_Progress, t_Score;
    Ref<engine::CanvasGroup> _canvasGroup;
    std::string iconName;
    Ref<DrawnObject> iconObj;
    std::optional<JigsawTaskGoal> curTaskStruct;
    Ref<UIPanel_SevenDayTask> curPanel;
    bool m_locked = false;
};

// One stage of the week's point track, the last one larger and without a picture of its own.
class UI_SevenDayTask_StageReward : public Component {
public:
    void Describe(Fields& fields) override;

    void SetUp(int index, int threshold, const RewardPackItem& reward, bool last);
    void SetClaimState(bool canClaim, bool claimed);
    void OnTap();

private:
    Ref<engine::Text> t_Score, rewardCountText;
    Ref<Component_Overlay_DrawnObjectIcon> drawObjectIcon;
    Ref<SceneObject> claimedIcon, boxEffectObj;
    Ref<ItemBreathTween> _breathTween;
    int claimIndex = -1;
    bool m_tappable = false;
};

// The week of tasks: day tabs, the chosen day's tasks, and the stage track with the score.
class UIPanel_SevenDayTask : public UIPanelBase {
public:
    static constexpr float kRightEnd = 0.99f;

    void Describe(Fields& fields) override;
    void OnInitUI() override;
    Routine OnShowUI() override;
    Routine OnHideUI() override;

    void ChangeTab(int day);
    void RefreshAll(bool needSort);
    void RefreshTopSlider();
    void RefreshTab();
    Task<> RefreshItems(bool needSort);
    void RefreshRemainTime();
    void OnStage(int index, Vector3 position);
    void OnReachRight();
    void OnLeaveRight();

protected:
    void RowsToShow(pictures_ahead::Rows& rows) override;

private:
    void CreateDailyTaskItems();
    void onStageRewardScrolled(Vector2 position);

    Ref<UISliderAnimator> slider_Score;
    std::vector<Ref<UI_SevenDayTaskTab>> tabs;
    Ref<engine::Text> t_CurScore, t_RemainTime;
    std::vector<Ref<engine::Text>> t_Scores;
    Ref<SceneObject> itemParent;
    Ref<engine::ScrollView> _stageRewardScrollRect;
    std::vector<Ref<UI_SevenDayTask_StageReward>> _stageRewards;
    Ref<UI_SevenDayTask_StageReward> _finalStageReward;
    Ref<engine::CanvasGroup> finalRewardBg;
    int curDay = 1;
    std::vector<Ref<UI_SevenDayTask>> saveItemList;
    bool isAtRight = false;
};
