/*
 * Shows a week of tasks one day at a time: tabs choose the day, pooled rows list its tasks, and a
 * score track offers rewards by stage, all read from SevenDayTaskSystem. A tap on a tab goes to
 * ChangeTab, which stores the day in curDay and redraws track, tabs and rows through RefreshAll.
 * Rows and stage cells know their panel or find it among their parents, and claims go on to the
 * system from there. The track is also redrawn by the system's slider event, and the remaining
 * time is rewritten each second while the panel is up.
 */
#include "progress/daily/ui_panel_seven_day_task.h"

#include "engine/tween/tweens.h"
#include "events/event_shop/activity_system_event_shop.h"
#include "events/jigsaw/activity_system_jigsaw.h"
#include "fx/components/component_overlay_drawn_object_icon.h"
#include "fx/tween/tween_components.h"
#include "fx/ui/slider_effects.h"
#include "garden/objects/drawn_object.h"
#include "platform/common/event_manager.h"
#include "platform/time/timer_system.h"
#include "progress/daily/seven_day_task_system.h"
#include "settings/text/localization_components.h"
#include "settings/text/script_localization.h"
#include "ui/framework/countdown.h"
#include "ui/framework/pictures_ahead.h"
#include "ui/framework/toast.h"
#include "ui/framework/ui_global.h"
#include "ui/framework/ui_pool_manager.h"
#include "ui/hud/hud_parts.h"

REGISTER_COMPONENT(UI_SevenDayTaskTab);
REGISTER_COMPONENT(UI_SevenDayTask);
REGISTER_COMPONENT(UI_SevenDayTask_StageReward);
REGISTER_COMPONENT(UIPanel_SevenDayTask);

using Qelm::EventManager::EventManager;

using hud::Show;

namespace {

constexpr float kFadeSeconds = 0.5f;

SevenDayTaskSystem& Week() {
    return SevenDayTaskSystem::Instance();
}

// The position of a threshold in this list is the index of its stage in the claim calls.
std::vector<int> Thresholds() {
    return Week().StageTrack().points_rewards.Keys();
}

} // namespace

// --- A tab ---

void UI_SevenDayTaskTab::Describe(Fields& fields) {
    fields.Add("InChooseBg", InChooseBg);
    fields.Add("t_Day", t_Day);
    fields.Add("btn_Choose", btn_Choose);
    fields.Add("lockObj", lockObj);
    fields.Add("gouObj", gouObj);
    fields.Add("redPoint", redPoint);
    fields.Handler("OnChoose", this, &UI_SevenDayTaskTab::OnChoose);
}

// Called again for each tab whenever the day changes, so it writes both the chosen and the
// unchosen look.
void UI_SevenDayTaskTab::Refresh(bool chosen, int dayOfWeek, const Ref<UIPanel_SevenDayTask>& panel) {
    curPanel = panel;
    day = dayOfWeek;
    isLock = Week().IsDayLock(day);
    // Captures the day by value, so the text does not depend on this tab's later state.
    hud::WriteLocalized(t_Day, [day = day] {
        return engine::Replace(ScriptLocalization::Get("EventPack/SevenDayTask/Days"), "{0}", std::to_string(day));
    });
    Show(gouObj, Week().HasClaimAll(day));
    // A locked day shows no red point even when it has a finished task, since that task cannot be
    // claimed yet.
    Show(redPoint, !isLock && Week().HasTaskCanClaim(day));
    Show(InChooseBg, chosen);
    Show(btn_Choose, !chosen);
    Show(lockObj, isLock);
}

void UI_SevenDayTaskTab::OnChoose() {
    // A locked day can be looked at all the same.
    Object()->SetActive(false);
    Object()->SetActive(true);
    // The panel answers by calling Refresh on its tabs, which is where this one takes its chosen
    // look. Before the first Refresh there is no panel and the tap does nothing.
    if (curPanel)
        curPanel->ChangeTab(day);
}

// --- A task ---

void UI_SevenDayTask::Describe(Fields& fields) {
    fields.Add("canClaimBg", canClaimBg);
    fields.Add("itemParent", itemParent);
    fields.Add("t_TaskName", t_TaskName);
    fields.Add("t_Progress", t_Progress);
    fields.Add("t_Score", t_Score);
    fields.Add("btn_GoTo", btn_GoTo);
    fields.Add("btn_Claim", btn_Claim);
    fields.Add("btn_Claimed", btn_Claimed);
    fields.Add("claimedIconRoot", claimedIconRoot);
    fields.Add("scoreIcon", scoreIcon);
    fields.Add("claimLockIcon", claimLockIcon);
    fields.Add("_canvasGroup", _canvasGroup);
    fields.Handler("OnClaim", this, &UI_SevenDayTask::OnClaim);
}

// One row object serves different tasks as the day changes, so each part is written anew and only
// the icon is kept when it can be.
void UI_SevenDayTask::Refresh(const JigsawTaskGoal& row, const Ref<UIPanel_SevenDayTask>& panel) {
    curTaskStruct = row;
    curPanel = panel;
    // Needs curTaskStruct set already: SetState reads the unlock day from it.
    SetState(Week().GetTaskState(row));
    hud::WriteLocalized(t_TaskName, [task = row] { return task.Text(); });
    t_Score->SetText(std::to_string(row.rewardPoints));
    // Capped at the target, so 7 done of 5 reads "5/5".
    t_Progress->SetText(
        fmt::format("{0}/{1}", std::min(Week().GetTaskProgress(row.goalID), row.targetCount), row.targetCount));
    // The icon is rebuilt only when its name changes, and the old one is destroyed first so that
    // two never lie on top of each other.
    if (row.icon != iconName) {
        if (iconObj)
            iconObj->DestroyDrawnObject_UI_Icon();
        iconName = row.icon;
        iconObj = DrawnObject::CreateIcon_ForUI(UIGlobal::GetGiftRewardShowPrefabName(row.icon), itemParent, false);
    }
}

// Writes the look of one state over that of any other, since rows are reused. A finished task of a
// locked day still gets its claim button, with a lock over it, and OnClaim then answers with a
// tip.
void UI_SevenDayTask::SetState(TaskState state) {
    Show(btn_GoTo, state == TaskState::inProgress);
    Show(btn_Claimed, state == TaskState::claimed);
    Show(claimedIconRoot, state == TaskState::claimed);
    Show(claimLockIcon, false);
    // Kept for OnClaim, which goes by the lock as it was when the row was last drawn.
    m_locked = curTaskStruct && Week().IsDayLock(curTaskStruct->unlockDay);
    if (state == TaskState::canClaim) {
        Show(claimLockIcon, m_locked);
        Show(canClaimBg, true);
        Show(btn_Claim, true);
        Show(scoreIcon, false);
        _canvasGroup->alpha = 1;
    } else if (state == TaskState::claimed) {
        Show(canClaimBg, false);
        Show(btn_Claim, false);
        Show(scoreIcon, false);
        _canvasGroup->alpha = 0.8f;
    } else {
        _canvasGroup->alpha = 1;
        Show(scoreIcon, true);
        Show(btn_Claim, false);
        Show(canClaimBg, false);
    }
}

void UI_SevenDayTask::OnClaim() {
    // The system is asked at the moment of the tap, because the row may have been drawn some time
    // before.
    if (!curTaskStruct || Week().GetTaskState(*curTaskStruct) != TaskState::canClaim)
        return;
    if (m_locked) {
        Toast::Instance().ShowTip(ScriptLocalization::Get("WeeklyTask/Tip/ClaimTommorow"), InfoTextColorID::Red);
        return;
    }
    Week().ClaimTaskReward(*curTaskStruct);
    // Only the look changes. The row keeps its place in the list until RefreshItems next sorts.
    SetState(TaskState::claimed);
}

// --- A stage ---

void UI_SevenDayTask_StageReward::Describe(Fields& fields) {
    fields.Add("t_Score", t_Score);
    fields.Add("drawObjectIcon", drawObjectIcon);
    fields.Add("claimedIcon", claimedIcon);
    fields.Add("boxEffectObj", boxEffectObj);
    fields.Add("rewardCountText", rewardCountText);
    fields.Add("_breathTween", _breathTween);
    fields.Handler("OnTap", this, &UI_SevenDayTask_StageReward::OnTap);
}

// With `last` set, the cell shows only its threshold: no picture, no count and no taps. The panel
// then gives the picture and the tap to _finalStageReward, if it has one.
void UI_SevenDayTask_StageReward::SetUp(int index, int threshold, const RewardPackItem& reward, bool last) {
    claimIndex = index;
    if (last) {
        Show(boxEffectObj, false);
        if (rewardCountText)
            rewardCountText->Object()->SetActive(false);
        m_tappable = false;
    } else {
        if (drawObjectIcon)
            DrawnObject::CreateIcon_ForUIAsync(reward.ShowPrefabName(), drawObjectIcon, false);
        if (rewardCountText) {
            // A single item needs no count, so "X1" is written but stays hidden.
            rewardCountText->Object()->SetActive(reward.Num > 1);
            rewardCountText->SetText("X" + std::to_string(reward.Num));
        }
        m_tappable = true;
    }
    if (t_Score)
        t_Score->SetText(std::to_string(threshold));
}

// A claimed stage shows its mark and no glow, even if canClaim is passed as true with it.
void UI_SevenDayTask_StageReward::SetClaimState(bool canClaim, bool claimed) {
    Show(boxEffectObj, canClaim && !claimed);
    if (_breathTween)
        _breathTween->SetEnabled(canClaim && !claimed);
    Show(claimedIcon, claimed);
}

void UI_SevenDayTask_StageReward::OnTap() {
    const auto panel = Object()->GetComponentInParent<UIPanel_SevenDayTask>();
    // The cell's position goes along so that the claim can be given the place of the tap.
    if (m_tappable && panel)
        panel->OnStage(claimIndex, Object()->Position());
}

// --- The panel ---

void UIPanel_SevenDayTask::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("slider_Score", slider_Score);
    fields.Add("tabs", tabs);
    fields.Add("t_CurScore", t_CurScore);
    fields.Add("t_Scores", t_Scores);
    fields.Add("itemParent", itemParent);
    fields.Add("t_RemainTime", t_RemainTime);
    fields.Add("_stageRewardScrollRect", _stageRewardScrollRect);
    fields.Add("_stageRewards", _stageRewards);
    fields.Add("_finalStageReward", _finalStageReward);
    fields.Add("finalRewardBg", finalRewardBg);
}

void UIPanel_SevenDayTask::OnInitUI() {
    UIPanelBase::OnInitUI();
    if (_stageRewardScrollRect)
        _stageRewardScrollRect->Scrolled.Subscribe(this, &UIPanel_SevenDayTask::onStageRewardScrolled);
    // The cells are set up once here; afterwards only their claim state is redrawn, by
    // RefreshTopSlider.
    CreateDailyTaskItems();
    EventManager::RegisterEvent(SevenDayTaskSystem::EVENT_UPDATE_STAGE_SLIDER, this,
                                &UIPanel_SevenDayTask::RefreshTopSlider);
}

// Fills the stage cells of the track, not the task rows, which RefreshItems makes.
void UIPanel_SevenDayTask::CreateDailyTaskItems() {
    const auto& rewards = Week().StageTrack().points_rewards;
    const int lastWidget = static_cast<int>(_stageRewards.size()) - 1;
    int i = 0;
    for (const auto& [threshold, reward] : rewards) {
        if (i < static_cast<int>(t_Scores.size()))
            t_Scores[static_cast<size_t>(i)]->SetText(std::to_string(threshold));
        if (i < static_cast<int>(_stageRewards.size())) {
            // With 5 cells, stage 4 is set up twice: in full on _finalStageReward, and as a bare
            // threshold on the fifth cell. If the track has fewer stages than there are cells, no
            // stage is treated as the last.
            if (i == lastWidget && _finalStageReward)
                _finalStageReward->SetUp(i, threshold, reward, false);
            _stageRewards[static_cast<size_t>(i)]->SetUp(i, threshold, reward, i == lastWidget);
        }
        ++i;
    }
}

void UIPanel_SevenDayTask::OnStage(int index, Vector3 position) {
    if (IsHiding)
        return;
    // A claimable stage is claimed and the track redrawn at once. Any other valid index opens the
    // info window of its reward, and an index out of range shows nothing.
    if (Week().IsStageCanClaim(index)) {
        Week().ClaimStageReward(index, position);
        RefreshTopSlider();
        return;
    }
    const auto& rewards = Week().StageTrack().points_rewards;
    if (index >= 0 && index < rewards.Count())
        UIGlobal::ShowDrawnObjectInfoWindow(rewards.At(rewards.Keys()[static_cast<size_t>(index)]).ShowPrefabName());
}

// Scrolling reports many positions, so isAtRight lets a fade start only when the end is crossed,
// not on every move beyond it.
void UIPanel_SevenDayTask::onStageRewardScrolled(Vector2 position) {
    if (position.x >= kRightEnd && !isAtRight)
        OnReachRight();
    else if (position.x < kRightEnd && isAtRight)
        OnLeaveRight();
}

// The flag is set even without a background, so it keeps following the scroll position.
void UIPanel_SevenDayTask::OnReachRight() {
    isAtRight = true;
    if (finalRewardBg)
        engine::Tweens::Fade(finalRewardBg, 0, kFadeSeconds);
}

void UIPanel_SevenDayTask::OnLeaveRight() {
    isAtRight = false;
    if (finalRewardBg)
        engine::Tweens::Fade(finalRewardBg, 1, kFadeSeconds);
}

// The day's rows come from their pool as the panel opens, each with the icon of its task: their pictures are read
// with the panel's own.
void UIPanel_SevenDayTask::RowsToShow(pictures_ahead::Rows& rows) {
    // The row's own template is needed whatever the day holds; the icons follow only if the day
    // has tasks.
    rows.Template("UI_SevenDayTask");
    std::vector<JigsawTaskGoal> tasks;
    if (Week().TryGetTaskDicByDay(curDay, tasks)) {
        for (const JigsawTaskGoal& task : tasks)
            rows.Template(UIGlobal::GetGiftRewardShowPrefabName(task.icon));
    }
}

Routine UIPanel_SevenDayTask::OnShowUI() {
    // Opens on the first unlocked day with something to claim: if days 2 and 4 have a reward
    // waiting, day 2 is shown. With none waiting it is day 1.
    int day = 1;
    for (int d = 1; d <= SevenDayTaskSystem::kDays; ++d) {
        if (!Week().IsDayLock(d) && Week().HasTaskCanClaim(d)) {
            day = d;
            break;
        }
    }
    // Starts filling the panel before the base class shows it.
    ChangeTab(day);
    // Written once by hand, as the timer's first call may be up to a second away.
    RefreshRemainTime();
    TimerSystem::OnUpdatePerSecond.Subscribe(this, &UIPanel_SevenDayTask::RefreshRemainTime);
    co_await UIPanelBase::OnShowUI();
}

Routine UIPanel_SevenDayTask::OnHideUI() {
    // Both listeners go before the wait below, so neither redraws the panel while it closes.
    EventManager::UnregisterEvent(SevenDayTaskSystem::EVENT_UPDATE_STAGE_SLIDER, this,
                                  &UIPanel_SevenDayTask::RefreshTopSlider);
    TimerSystem::OnUpdatePerSecond.Unsubscribe(Ref(this), &UIPanel_SevenDayTask::RefreshRemainTime);
    co_await UIPanelBase::OnHideUI();
}

void UIPanel_SevenDayTask::ChangeTab(int day) {
    // A day missing from the week is ignored and the current one stays. Choosing the current day
    // again passes without that check and still redraws everything.
    if (day != curDay && !Week().Days().Contains(day))
        return;
    curDay = day;
    RefreshAll(true);
}

void UIPanel_SevenDayTask::RefreshAll(bool needSort) {
    RefreshTopSlider();
    RefreshTab();
    RefreshItems(needSort);
}

// Each stage takes an equal part of the slider however many points it spans, and the score moves
// evenly within its part. This needs thresholds that rise from a first one above zero.
void UIPanel_SevenDayTask::RefreshTopSlider() {
    const std::vector<int> thresholds = Thresholds();
    if (thresholds.empty())
        return;
    const int score = Week().CurScore();
    t_CurScore->SetText(std::to_string(score));
    // With thresholds 20, 50 and 100 each part is 1/3. A score of 10 gives 1/6, and 35 gives 1/3
    // plus half of 1/3, so 0.5.
    const float c = 1.0f / static_cast<float>(thresholds.size());
    float target = 1;
    // At or past the last threshold the target keeps its starting value of 1.
    if (score < thresholds.back()) {
        for (size_t i = 0; i < thresholds.size(); ++i) {
            // A score equal to a threshold stops here and fills that stage's part exactly: 50
            // gives 2/3.
            if (thresholds[i] < score)
                continue;
            if (i == 0)
                target = c * static_cast<float>(score) / static_cast<float>(thresholds[0]);
            else
                target = c * static_cast<float>(i) + c * static_cast<float>(score - thresholds[i - 1]) /
                                                         static_cast<float>(thresholds[i] - thresholds[i - 1]);
            break;
        }
    }
    slider_Score->SetTargetValue(target);
    for (size_t i = 0; i < _stageRewards.size() && i < thresholds.size(); ++i)
        _stageRewards[i]->SetClaimState(Week().IsStageCanClaim(static_cast<int>(i)),
                                        Week().IsStageClaimed(static_cast<int>(i)));
}

void UIPanel_SevenDayTask::RefreshTab() {
    // Tabs count from 0 and days from 1, so the tabs must stand in the order of the days.
    for (size_t k = 0; k < tabs.size(); ++k)
        tabs[k]->Refresh(static_cast<int>(k) + 1 == curDay, static_cast<int>(k) + 1, Ref(this));
}

// Reuses the rows made so far and takes more from the pool only when a day has more tasks than any
// day shown before. The wait for the pool can suspend it, and RefreshAll does not wait for it to
// finish.
Task<> UIPanel_SevenDayTask::RefreshItems(bool needSort) {
    std::vector<JigsawTaskGoal> rows;
    if (!Week().TryGetTaskDicByDay(curDay, rows))
        co_return;
    // Rows left over from a longer day are hidden and kept for later.
    for (size_t i = rows.size(); i < saveItemList.size(); ++i)
        saveItemList[i]->Object()->SetActive(false);
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i >= saveItemList.size()) {
            const Ref<SceneObject> made = co_await UIPoolManager::Instance()->Spawn("UI_SevenDayTask", itemParent);
            // If the pool gives nothing, the remaining tasks are not drawn and the sort is
            // skipped.
            if (!made)
                co_return;
            saveItemList.push_back(made->GetComponent<UI_SevenDayTask>());
        }
        saveItemList[i]->Refresh(rows[i], Ref(this));
        // Switched on only after Refresh, so a reused row does not appear with its former task.
        saveItemList[i]->Object()->SetActive(true);
    }
    if (!needSort)
        co_return;
    // Only the order on screen changes; saveItemList still matches the tasks by index. Claimable
    // rows go to the front one by one, so the later one ends up first: with A in progress, B
    // claimable, C claimed and D claimable, the list becomes D, B, A, C.
    for (size_t i = 0; i < rows.size(); ++i) {
        const TaskState state = Week().GetTaskState(rows[i]);
        if (state == TaskState::canClaim)
            saveItemList[i]->Object()->SetAsFirstSibling();
        else if (state == TaskState::claimed)
            saveItemList[i]->Object()->SetAsLastSibling();
    }
}

// Looks at the event shop and then the jigsaw event. If both are running, the jigsaw's end is
// written last and is the one that stays.
void UIPanel_SevenDayTask::RefreshRemainTime() {
    bool counting = false;
    for (const OpenEvent* run :
         {&ActivitySystem_EventShop::Instance().openEvent, &ActivitySystem_Jigsaw::Instance().openEvent}) {
        if (run->CurrentOpenEvent) {
            countdown::Write(t_RemainTime, run->CurrentEnd(), countdown::Form::Short);
            counting = true;
        }
    }
    // With no run to end, the timer's frame goes with its words, where it stood as an empty bar.
    if (t_RemainTime)
        Show(t_RemainTime->Object()->Parent(), counting);
}
