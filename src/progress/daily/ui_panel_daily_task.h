#pragma once

#include "engine/canvas/ui.h"
#include "events/jigsaw/jigsaw_task_goal.h"
#include "ui/framework/ui_panel_base.h"

#include <optional>

class Component_Overlay_DrawnObjectIcon;
class ItemBreathTween;
class UGUI_UI_ShowRewardInfo;
class UISliderAnimator;

// One task row of the daily order panel: open with its progress and claim button, claimed and dimmed, or locked
// until the task before it is done.
class UI_DailyTask_Item : public Component {
public:
    void Describe(Fields& fields) override;

    void SetTask(const JigsawTaskGoal& taskData, int progress, TaskState taskState);
    void SetLocked();
    void SetTaskClaimed();
    void ClaimRewardPoint();

private:
    Ref<engine::Text> taskNameText, progressText;
    Ref<SceneObject> finishIcon, unLockRoot, lockRoot, canClaimFlagImage;
    Ref<UISliderAnimator> progressSlider;
    Ref<Component_Overlay_DrawnObjectIcon> _drawnObjectIcon;
    Ref<engine::Button> claimBtn;
    Ref<engine::CanvasGroup> unLockCanvas;
    Ref<ItemBreathTween> canClaimBreathEffect;
    std::optional<JigsawTaskGoal> _taskGoal;
    bool m_claimable = false;
};

// The day's three orders, the stage track with its score, the final reward of the day and the time left in it.
class UIPanel_DailyTask : public UIPanelBase {
public:
    static constexpr auto kName = "UIPanel_DailyTask";

    void Describe(Fields& fields) override;
    Routine OnShowUI() override;
    Routine OnHideUI() override;

    void RefreshStageReward();
    void RefreshDailyFinalRewardItem();
    void RefreshStageRewardStatus();
    void InitStageRewards();
    void PlaceStagesAlongTrack();
    void RenderDailyTaskItems();
    void ClaimFinalReward();
    Task<> ShowFinalRewardPop();
    void OnStage(int index);

private:
    std::vector<Ref<Component_Overlay_DrawnObjectIcon>> _stageRewardDrawnObjectIcons;
    std::vector<Ref<engine::Text>> _stageRewardNumText;
    std::vector<Ref<SceneObject>> _stageRewardClaimedIcon;
    std::vector<Ref<ItemBreathTween>> _stageRewardCanClaimEffect;
    std::vector<Ref<SceneObject>> _stageRewardCanClaimBoxEffect;
    Ref<UISliderAnimator> _stageRewardSlider;
    Ref<engine::Text> _stageRewardProgressText, _countDownTimeText;
    std::vector<Ref<UI_DailyTask_Item>> _dailyTaskItems;
    Ref<engine::Slider> _finalRewardSlider;
    Ref<SceneObject> finalRewardTransform;
    Ref<engine::Text> _finalRewardProgressText, _taskRefreshTimeText;
    Ref<engine::Button> claimFinalRewardBtn;
    Ref<engine::CanvasGroup> _dailyFinalRewardCanvasGroup;
    Ref<SceneObject> _dailyFinalRewardClaimedIcon, _dailyFinalRewardGiftEffect;
    Ref<UGUI_UI_ShowRewardInfo> _showRewardInfo;
    bool m_finalRewardTaken = false; // its button stays inert while this panel lives
};
