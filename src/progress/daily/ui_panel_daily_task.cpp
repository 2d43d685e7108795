/*
 * Draws the day's task rows, the staged reward track and the day's final reward from what
 * DailyTaskOrderSystem holds, and turns taps into claims on that system. OnShowUI fills the whole
 * panel, then listens for the stage-updated event, whose handler redraws the score, the stage
 * cells and the final reward until OnHideUI stops listening. Rows are outside that handler:
 * RenderDailyTaskItems writes them, and a claimed row dims itself. Progress and claim flags are
 * asked of the system on each redraw, so the panel itself remembers little beyond the final reward
 * having been taken.
 */
#include "progress/daily/ui_panel_daily_task.h"

#include "fx/components/component_overlay_drawn_object_icon.h"
#include "fx/tween/tween_components.h"
#include "fx/ui/slider_effects.h"
#include "garden/objects/drawn_object.h"
#include "platform/common/event_manager.h"
#include "progress/daily/daily_task_order_system.h"
#include "ui/framework/ui_global.h"
#include "ui/hud/hud_parts.h"
#include "ui/rewards/reward_cells.h"

REGISTER_COMPONENT(UI_DailyTask_Item);
REGISTER_COMPONENT(UIPanel_DailyTask);

using Qelm::EventManager::EventManager;

using hud::Show;

namespace {

DailyTaskOrderSystem& Order() {
    return DailyTaskOrderSystem::Instance();
}

// The effect is optional: a row or cell without one is skipped.
void Breathe(const Ref<ItemBreathTween>& effect, bool on) {
    if (effect)
        effect->SetEnabled(on);
}

// An empty name leaves the container as it is, with whatever picture it already shows.
void ShowPicture(const Ref<Component_Overlay_DrawnObjectIcon>& container, const std::string& name) {
    if (container && !name.empty())
        DrawnObject::CreateIcon_ForUIAsync(UIGlobal::GetGiftRewardShowPrefabName(name), container, false);
}

std::string Fraction(int done, int of) {
    return fmt::format("{0}/{1}", done, of);
}

} // namespace

// --- A task row ---

void UI_DailyTask_Item::Describe(Fields& fields) {
    fields.Add("taskNameText", taskNameText);
    fields.Add("finishIcon", finishIcon);
    fields.Add("progressSlider", progressSlider);
    fields.Add("progressText", progressText);
    fields.Add("unLockRoot", unLockRoot);
    fields.Add("lockRoot", lockRoot);
    fields.Add("canClaimFlagImage", canClaimFlagImage);
    fields.Add("_drawnObjectIcon", _drawnObjectIcon);
    fields.Add("claimBtn", claimBtn);
    fields.Add("unLockCanvas", unLockCanvas);
    fields.Add("canClaimBreathEffect", canClaimBreathEffect);
    fields.Handler("ClaimRewardPoint", this, &UI_DailyTask_Item::ClaimRewardPoint);
}

// Opens the row and writes its state. The progress lines below run for a claimed task too, so it
// keeps its name and count beside the finished mark.
void UI_DailyTask_Item::SetTask(const JigsawTaskGoal& taskData, int progress, TaskState taskState) {
    _taskGoal = taskData;
    Show(unLockRoot, true);
    Show(lockRoot, false);
    if (taskState == TaskState::claimed) {
        SetTaskClaimed();
    } else {
        Show(finishIcon, false);
        // ClaimRewardPoint trusts this flag and not the button, so the two are set together here.
        m_claimable = taskState == TaskState::canClaim;
        Show(canClaimFlagImage, m_claimable);
        claimBtn->Object()->SetActive(m_claimable);
        claimBtn->interactable = m_claimable;
        Breathe(canClaimBreathEffect, m_claimable);
        ShowPicture(_drawnObjectIcon, taskData.icon);
    }
    // Guards the division below against a target of zero. The text keeps the real target, and both
    // outputs are capped: 7 done of 5 reads "5/5" and the slider stops at 1 instead of 1.4.
    const int count = std::max(1, taskData.targetCount);
    progressText->SetText(Fraction(std::min(progress, taskData.targetCount), taskData.targetCount));
    progressSlider->SetTargetValue(std::min(static_cast<float>(progress) / static_cast<float>(count), 1.0f));
    // The closure holds its own copy of the task, since the caller's rows are a local list that is
    // gone once RenderDailyTaskItems returns.
    hud::WriteLocalized(taskNameText, [task = taskData] { return task.Text(); });
}

// Reached both from SetTask, for a task claimed earlier, and from ClaimRewardPoint right after a
// claim, so it must set the whole claimed look without relying on what was drawn before.
void UI_DailyTask_Item::SetTaskClaimed() {
    Show(finishIcon, true);
    Show(canClaimFlagImage, false);
    if (_drawnObjectIcon)
        _drawnObjectIcon->DestoryIconAndReset();
    unLockCanvas->alpha = 0.5f;
    m_claimable = false;
    claimBtn->Object()->SetActive(false);
    Breathe(canClaimBreathEffect, false);
}

void UI_DailyTask_Item::SetLocked() {
    Show(unLockRoot, false);
    Show(lockRoot, true);
}

// SetTaskClaimed clears m_claimable, so a second tap ends at the first check and the reward is
// asked for once. Only this row is redrawn; the rows after it keep their look until
// RenderDailyTaskItems runs again.
void UI_DailyTask_Item::ClaimRewardPoint() {
    if (!m_claimable || !_taskGoal)
        return;
    Order().ClaimTaskReward(*_taskGoal);
    SetTaskClaimed();
}

// --- The panel ---

void UIPanel_DailyTask::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("_stageRewardDrawnObjectIcons", _stageRewardDrawnObjectIcons);
    fields.Add("_stageRewardNumText", _stageRewardNumText);
    fields.Add("_stageRewardClaimedIcon", _stageRewardClaimedIcon);
    fields.Add("_stageRewardCanClaimEffect", _stageRewardCanClaimEffect);
    fields.Add("_stageRewardCanClaimBoxEffect", _stageRewardCanClaimBoxEffect);
    fields.Add("_stageRewardSlider", _stageRewardSlider);
    fields.Add("_stageRewardProgressText", _stageRewardProgressText);
    fields.Add("_countDownTimeText", _countDownTimeText);
    fields.Add("_dailyTaskItems", _dailyTaskItems);
    fields.Add("_finalRewardSlider", _finalRewardSlider);
    fields.Add("finalRewardTransform", finalRewardTransform);
    fields.Add("_finalRewardProgressText", _finalRewardProgressText);
    fields.Add("claimFinalRewardBtn", claimFinalRewardBtn);
    fields.Add("_dailyFinalRewardCanvasGroup", _dailyFinalRewardCanvasGroup);
    fields.Add("_dailyFinalRewardClaimedIcon", _dailyFinalRewardClaimedIcon);
    fields.Add("_dailyFinalRewardGiftEffect", _dailyFinalRewardGiftEffect);
    fields.Add("_taskRefreshTimeText", _taskRefreshTimeText);
    fields.Handler("ClaimFinalReward", this, &UIPanel_DailyTask::ClaimFinalReward);
    fields.Handler("ShowFinalRewardPop", this, &UIPanel_DailyTask::ShowFinalRewardPop);
    fields.Handler("OnStage", this, &UIPanel_DailyTask::OnStage);
}

Routine UIPanel_DailyTask::OnShowUI() {
    // Done before the base class shows the panel, so the final reward does not first appear in an
    // outdated state.
    RefreshDailyFinalRewardItem();
    co_await UIPanelBase::OnShowUI();
    InitStageRewards();
    RenderDailyTaskItems();
    const int tasks = Order().GetTotalTaskNum();
    const int index = Order().GetProcessTaskIndex();
    // A negative index means no task is left in process, so all count as done. With 3 tasks, index
    // 1 gives "1/3" and index -1 gives "3/3".
    const int done = index < 0 ? tasks : index;
    _finalRewardProgressText->SetText(Fraction(done, tasks));
    _finalRewardSlider->SetNormalizedValue(tasks > 0 ? static_cast<float>(done) / static_cast<float>(tasks) : 1.0f);
    hud::WriteLocalized(_countDownTimeText, [] { return Order().GetRemainTime(); });
    EventManager::RegisterEvent(DailyTaskOrderSystem::EventKey_StageUpdated, this,
                                &UIPanel_DailyTask::RefreshStageReward);
    // Drawn once by hand, because an update sent before the registration above did not reach this
    // panel.
    RefreshStageReward();
}

Routine UIPanel_DailyTask::OnHideUI() {
    // Stops listening before the wait below, so no update redraws the panel while it closes.
    EventManager::UnregisterEvent(DailyTaskOrderSystem::EventKey_StageUpdated, this,
                                  &UIPanel_DailyTask::RefreshStageReward);
    co_await UIPanelBase::OnHideUI();
}

void UIPanel_DailyTask::RefreshStageReward() {
    int start = 0, end = 0;
    Order().SetCurrentRewardPointPos(start, end);
    const int score = Order().CurScore();
    _stageRewardProgressText->SetText(Fraction(score - start, end));
    const int top = Order().GetTotalStepRewardPoint();
    // The share of the highest threshold, so 150 points of 200 fill the track to 0.75. Without any
    // points to reach the track stays empty and nothing is divided by zero.
    _stageRewardSlider->SetTargetValue(top > 0 ? std::clamp(static_cast<float>(score) / top, 0.0f, 1.0f) : 0.0f);
    RefreshDailyFinalRewardItem();
    RefreshStageRewardStatus();
}

void UIPanel_DailyTask::RefreshDailyFinalRewardItem() {
    // Comes before the queries below, so that they read the state it leaves behind.
    Order().TryResetData();
    // Grey until every order of the day is done, and once it is taken.
    claimFinalRewardBtn->interactable =
        !m_finalRewardTaken && Order().IsAllTaskFinished() && !Order().IsDailyFinalRewardClaimed();
    if (Order().IsAllTaskFinished() && Order().IsDailyFinalRewardClaimed()) {
        Show(_dailyFinalRewardGiftEffect, false);
        Show(_dailyFinalRewardClaimedIcon, true);
        _dailyFinalRewardCanvasGroup->alpha = 0.5f;
        hud::WriteTerm(_taskRefreshTimeText, "Event/Jigsaw_Goals/MoreMisson");
    } else {
        Show(_dailyFinalRewardClaimedIcon, false);
        _dailyFinalRewardCanvasGroup->alpha = 1;
    }
}

void UIPanel_DailyTask::RefreshStageRewardStatus() {
    // Stages and cells may differ in number, and only pairs that exist are drawn. The other cell
    // lists are read with at(), which throws if one is shorter than the icon list.
    const int stages =
        std::min(Order().StageTrack().points_rewards.Count(), static_cast<int>(_stageRewardDrawnObjectIcons.size()));
    for (int i = 0; i < stages; ++i) {
        const auto slot = static_cast<size_t>(i);
        Show(_stageRewardClaimedIcon.at(slot), Order().IsStageClaimed(i));
        const bool claimable = Order().IsStageCanClaim(i);
        Breathe(_stageRewardCanClaimEffect.at(slot), claimable);
        Show(_stageRewardCanClaimBoxEffect.at(slot), claimable);
    }
}

void UIPanel_DailyTask::InitStageRewards() {
    const auto& rewards = Order().StageTrack().points_rewards;
    int i = 0;
    // Cells are filled in the order the track lists its thresholds, and that position is the stage
    // index used for claims. Rewards beyond the last cell are not drawn.
    for (const auto& [threshold, reward] : rewards) {
        if (i >= static_cast<int>(_stageRewardDrawnObjectIcons.size()))
            break;
        const auto slot = static_cast<size_t>(i++);
        ShowPicture(_stageRewardDrawnObjectIcons[slot], reward.Name);
        if (reward.Num >= 2)
            _stageRewardNumText.at(slot)->SetText(fmt::format("x{0}", reward.Num));
    }
    PlaceStagesAlongTrack();
}

// The track fills by the score over the highest threshold, so a stage's cell stands where the fill ends on its
// threshold: the fill reaches the middle of a cell just as its reward can be taken.
void UIPanel_DailyTask::PlaceStagesAlongTrack() {
    const Ref<engine::Slider> track = _stageRewardSlider ? _stageRewardSlider->GetComponent<engine::Slider>() : nullptr;
    const Ref<engine::Image> fill = track ? track->FillImage() : nullptr;
    const int top = Order().GetTotalStepRewardPoint();
    // Only a horizontal fill gives a place along x. With another fill, no image or no points, the
    // cells stay where the layout put them.
    if (!fill || top <= 0 || (fill->fill != engine::Image::Fill::Right && fill->fill != engine::Image::Fill::Left))
        return;
    const auto& rewards = Order().StageTrack().points_rewards;
    const size_t stages = std::min(static_cast<size_t>(rewards.Count()), _stageRewardCanClaimBoxEffect.size());
    for (size_t i = 0; i < stages; ++i) {
        // The box effect is a child of its stage's cell, so its parent is the object to move.
        const Ref<SceneObject> stage = _stageRewardCanClaimBoxEffect[i]->Parent();
        const Ref<engine::RectTransform> place = engine::RectTransform::Of(stage);
        // Measured in the cell's parent, as the cell's own centre is below, so the two x values
        // can be subtracted.
        const Rect span = engine::RectTransform::Of(fill->Object())->RectIn(stage->Parent());
        const float share = std::clamp(static_cast<float>(rewards.Keys()[i]) / static_cast<float>(top), 0.0f, 1.0f);
        // With a span from 100 to 500 and a threshold of 50 out of 200, the share is 0.25: x is
        // 200 when filling to the right and 400 when filling to the left.
        const float x =
            fill->fill == engine::Image::Fill::Right ? span.x + share * span.width : span.XMax() - share * span.width;
        // Moves the cell by the distance its centre is off, whatever its anchors and pivot are. A
        // cell already in place gets a shift of 0, so running this again does no harm.
        const float shift = x - place->RectIn(stage->Parent()).Center().x;
        place->SetAnchoredPosition(place->AnchoredPosition() + Vector2(shift, 0));
    }
}

void UIPanel_DailyTask::OnStage(int index) {
    if (IsHiding)
        return;
    // A stage that can be claimed is claimed; any other tap on a valid index only shows what the
    // reward is. The cells are not redrawn here but in RefreshStageReward, when the stage event
    // arrives.
    if (Order().IsStageCanClaim(index)) {
        Order().ClaimStageReward(index);
        return;
    }
    const auto& rewards = Order().StageTrack().points_rewards;
    if (index >= 0 && index < rewards.Count())
        UIGlobal::ShowDrawnObjectInfoWindow(rewards.At(rewards.Keys()[static_cast<size_t>(index)]).ShowPrefabName());
}

void UIPanel_DailyTask::RenderDailyTaskItems() {
    std::vector<JigsawTaskGoal> rows;
    if (!Order().TryGetTaskDicByDay(rows))
        return;
    const int current = Order().GetProcessTaskIndex();
    for (size_t i = 0; i < _dailyTaskItems.size(); ++i) {
        const Ref<UI_DailyTask_Item>& item = _dailyTaskItems[i];
        // Rows left without a task are hidden.
        if (i >= rows.size()) {
            item->Object()->SetActive(false);
            continue;
        }
        // Tasks open one after another: with index 1 of 3, rows 0 and 1 are written and row 2 is
        // locked. A negative index opens them all.
        if (current < 0 || static_cast<int>(i) <= current)
            item->SetTask(rows[i], Order().GetTaskProgress(rows[i].goalID), Order().GetTaskState(rows[i]));
        else
            item->SetLocked();
    }
}

// Checks everything again instead of relying on the greyed button. The flag is set before the
// redraw, which reads it to keep the button inert.
void UIPanel_DailyTask::ClaimFinalReward() {
    if (m_finalRewardTaken || IsHiding || !Order().IsAllTaskFinished() || Order().IsDailyFinalRewardClaimed())
        return;
    Order().ClaimDailyFinalReward();
    m_finalRewardTaken = true;
    RefreshDailyFinalRewardItem();
}

Task<> UIPanel_DailyTask::ShowFinalRewardPop() {
    // The bubble is made on the first request and kept; later requests only switch it on again. If
    // none came back, the next request tries once more.
    if (!_showRewardInfo)
        _showRewardInfo = co_await UIGlobal::ShowRewardsBubble(finalRewardTransform, Order().DailyFinalReward());
    if (_showRewardInfo)
        _showRewardInfo->Object()->SetActive(true);
}
