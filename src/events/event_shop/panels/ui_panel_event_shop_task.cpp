/*
 * Draws the event shop's daily tasks and the track of points they pay. Tasks, progress and claims
 * are kept by ActivitySystem_EventShop; the panel builds its rows from them in RefreshUI, with a
 * countdown row for the next day of tasks. A click on a row either claims the task, flies its
 * points to the track and refreshes the bar through a callback, or closes the panel and goes where
 * the task is done. The bar's reward is claimed separately, in OnClaimBottomReward. Rows are
 * pooled, so SetUI and SetCountDownUI each reset what the other left behind.
 */
#include "events/event_shop/panels/ui_panel_event_shop_task.h"

#include "economy/rewards/reward_pack_system.h"
#include "engine/async/wait.h"
#include "engine/values/numbers.h"
#include "events/event_shop/activity_system_event_shop.h"
#include "events/event_shop/panels/event_shop_ui.h"
#include "events/jigsaw/jigsaw_task_track.h"
#include "fx/components/component_overlay_drawn_object_icon.h"
#include "fx/tween/tween_components.h"
#include "garden/objects/drawn_object.h"
#include "platform/time/timer_system.h"
#include "services/save/qz_save_load.h"
#include "settings/text/script_localization.h"
#include "ui/framework/countdown.h"
#include "ui/framework/pictures_ahead.h"
#include "ui/framework/ui_pool_manager.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/common_ui_system.h"
#include "ui/hud/hud_parts.h"

REGISTER_COMPONENT(UI_EventShopTask_Task);
REGISTER_COMPONENT(UIPanel_EventShopTask);

namespace {

using Shop = ActivitySystem_EventShop;
using namespace event_shop_ui;
using hud::Show;

Shop& TheShop() {
    return Shop::Instance();
}

} // namespace

// --- A row ---

void UI_EventShopTask_Task::Describe(Fields& fields) {
    fields.Add("normalRoot", normalRoot);
    fields.Add("drawnObjectIcon", drawnObjectIcon);
    fields.Add("t_Desc", t_Desc);
    fields.Add("t_Progress", t_Progress);
    fields.Add("t_Points", t_Points);
    fields.Add("btn_claim", btn_claim);
    fields.Add("t_claim", t_claim);
    fields.Add("btn_goto", btn_goto);
    fields.Add("t_goto", t_goto);
    fields.Add("checkGO", checkGO);
    fields.Add("rectTran_PointRoot", rectTran_PointRoot);
    fields.Add("countDownRoot", countDownRoot);
    fields.Add("t_CountDownDesc", t_CountDownDesc);
    fields.Add("t_CountDown", t_CountDown);
}

// Turns a pooled row into a task row. The prefab name is the panel's, not the row's: OnClickBtn
// needs it to close the panel. The icon is awaited midway, so the buttons are wired and their
// state is drawn only after it has been made.
Task<> UI_EventShopTask_Task::SetUI(std::string prefab, JigsawTaskGoal goal, Ref<SceneObject> flyTarget,
                                    std::function<void()> refreshSliderCB) {
    uiPrefab = std::move(prefab);
    _eventShopTaskGoal = std::move(goal);
    _flyTargetRectTran = std::move(flyTarget);
    _refreshSliderCB = std::move(refreshSliderCB);
    // The row may have served as the countdown row before; a countdown still running would later
    // call the old onPassed.
    countDown.Stop();
    Show(normalRoot, true);
    Show(countDownRoot, false);
    const JigsawTaskGoal& task = *_eventShopTaskGoal;
    hud::WriteLocalized(t_Desc, [task] { return task.Text(); });
    hud::Write(t_Points, fmt::format("x{0}", task.rewardPoints));
    const int* progress = TheShop().Data_EventShopTask.progressDic.Find(task.goalID);
    // A task without an entry in progressDic has not been started and reads as 0, for example
    // "0/10".
    hud::Write(t_Progress, fmt::format("{0}/{1}", progress ? *progress : 0, task.targetCount));
    if (drawnObjectIcon && !task.icon.empty())
        co_await DrawnObject::CreateIcon_ForUIAsync(task.icon, drawnObjectIcon, false);
    for (const Ref<engine::Button>& button : {btn_claim, btn_goto}) {
        if (!button)
            continue;
        // The same row is set up again after each trip through the pool, so its earlier
        // subscription is removed to keep one click to one call. Both buttons share a handler,
        // which tells claim from go by the task's state.
        button->Clicked.UnsubscribeAll(this);
        button->Clicked.Subscribe(this, &UI_EventShopTask_Task::OnClickBtn);
    }
    RefreshBtnState();
}

void UI_EventShopTask_Task::SetCountDownUI(engine::DateTimeOffset moment, std::function<void()> onPassed) {
    // Without a goal, RefreshBtnState and OnClickBtn return at once, so a countdown row can
    // neither claim nor navigate.
    _eventShopTaskGoal.reset();
    Show(normalRoot, false);
    Show(countDownRoot, true);
    countDown.Start(t_CountDown, moment, std::move(onPassed));
}

void UI_EventShopTask_Task::Update() {
    // The countdown moves only through this call, made on each update of the row.
    countDown.Step();
}

// Shows exactly one of claim button, go button and check mark. Claimable is tested first and
// claimed counts only when it is false, so the two cannot show together.
void UI_EventShopTask_Task::RefreshBtnState() {
    if (!_eventShopTaskGoal)
        return;
    const Shop& shop = TheShop();
    const bool claimable = shop.CanClaimEventShopTask(_eventShopTaskGoal->goalID);
    const bool claimed = !claimable && shop.HasClaimedEventShopTask(_eventShopTaskGoal->goalID);
    Show(btn_claim ? btn_claim->Object() : nullptr, claimable);
    Show(btn_goto ? btn_goto->Object() : nullptr, !claimable && !claimed);
    Show(checkGO, claimed);
    if (claimable)
        hud::WriteTerm(t_claim, "Script/RV_ClaimButton");
    else if (!claimed)
        hud::WriteTerm(t_goto, "Script/Button_Go");
}

void UI_EventShopTask_Task::OnClickBtn() {
    if (!_eventShopTaskGoal)
        return;
    Shop& shop = TheShop();
    // A copy, so the rest of the click does not depend on the row's own goal, which SetUI or
    // SetCountDownUI may replace.
    const JigsawTaskGoal task = *_eventShopTaskGoal;
    if (shop.CanClaimEventShopTask(task.goalID)) {
        if (!shop.ClaimEventShopTask(task.goalID))
            return;
        // The row turns to its check mark and stays in the list; the next RefreshUI leaves it out,
        // because claimed tasks are filtered there.
        RefreshBtnState();
        const Vector3 start = rectTran_PointRoot ? rectTran_PointRoot->Position() : Object()->Position();
        // The points fly with the task's own rewardPoints as their number, and the bar is
        // refreshed from the callback.
        UISystem::Instance().PlayFlyTweenAsync({{"EventIcon_EventShopTaskPoints", task.rewardPoints}}, start,
                                               _flyTargetRectTran, {}, Guard(this, [this] {
                                                   if (_refreshSliderCB)
                                                       _refreshSliderCB();
                                               }));
        return;
    }
    if (shop.HasClaimedEventShopTask(task.goalID))
        return;
    const std::function<void()> next = task.GoTo();
    // The way to the task is handed to HideUI along with the request to close. A goal with no
    // destination gives an empty action, and the panel just closes.
    UISystem::Instance().HideUI(uiPrefab, {}, next ? UIAction(next) : UIAction());
}

// --- The panel ---

void UIPanel_EventShopTask::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("t_Title", t_Title);
    fields.Add("t_CountDown", t_CountDown);
    fields.Add("scrollRect_Task", scrollRect_Task);
    fields.Add("btn_BottomReward", btn_BottomReward);
    fields.Add("itemBreathTween_BottomReward", itemBreathTween_BottomReward);
    fields.Add("rectTran_FlyTarget", rectTran_FlyTarget);
    fields.Add("slider_PointsProgress", slider_PointsProgress);
    fields.Add("t_CurrentProgress", t_CurrentProgress);
    fields.Add("gO_NextRewardRoot", gO_NextRewardRoot);
    fields.Add("drawnObjectIcon_NextReward", drawnObjectIcon_NextReward);
    fields.Add("t_NextRewardCount", t_NextRewardCount);
    fields.Handler("OnInfo", this, &UIPanel_EventShopTask::OnInfo);
    fields.Handler("OnClaimBottomReward", this, &UIPanel_EventShopTask::OnClaimBottomReward);
}

void UIPanel_EventShopTask::OnInfo() {
    OpenPopup(TheShop().Config_EventShop.UIPanel_EventShopTask_Info);
}

// The tasks' rows come from their pool once the panel shows: the pictures of a row, in each of its states, are read
// with the panel's own.
void UIPanel_EventShopTask::RowsToShow(pictures_ahead::Rows& rows) {
    if (!uiPrefabName_TaskItem.empty())
        rows.Template(uiPrefabName_TaskItem);
}

Routine UIPanel_EventShopTask::OnShowUI() {
    const Shop& shop = TheShop();
    const std::string& id = shop.Config_EventShop.Id;
    // The title's number is the part of the event id after its last underscore: "Shop_3" gives 3
    // and the term "Event/Shop_Task/Title_3". An id with no underscore or with a tail that is no
    // number gives an empty term, and so the configured title.
    const std::size_t cut = id.rfind('_');
    const std::optional<int> number =
        cut == std::string::npos ? std::nullopt : engine::TryParseInt(std::string_view(id).substr(cut + 1));
    hud::WriteLocalized(t_Title, [term = number ? fmt::format("Event/Shop_Task/Title_{0}", *number) : std::string(),
                                  otherwise = shop.Config_EventShopTask.shopTaskPointReward.title] {
        const std::string title = term.empty() ? std::string() : ScriptLocalization::Get(term);
        // A lookup that returns nothing, or the term itself, counts as untranslated and falls back
        // to the configured title.
        return title.empty() || title == term ? ScriptLocalization::Get(otherwise) : title;
    });
    // Both names must be set before RefreshUI: it spawns rows under the item name and passes the
    // panel's name on to them.
    uiPrefabName_Task = shop.Config_EventShop.UIPanel_EventShopTask;
    uiPrefabName_TaskItem = shop.Config_EventShop.UI_EventShopTask_Task;
    RefreshCountDown();
    co_await UIPanelBase::OnShowUI();
    co_await RefreshUI();
    TimerSystem::OnUpdatePerSecond.Subscribe(this, &UIPanel_EventShopTask::RefreshCountDown);
}

// The rows are not released here; they remain in cachedTaskUI until the next RefreshUI hands them
// to the pool.
Routine UIPanel_EventShopTask::OnHideUI() {
    if (const auto hud = CommonUISystem::Instance())
        hud->RefreshEventShopTaskProgress();
    TimerSystem::OnUpdatePerSecond.Unsubscribe(this, &UIPanel_EventShopTask::RefreshCountDown);
    co_await UIPanelBase::OnHideUI();
}

Task<> UIPanel_EventShopTask::RefreshUI() {
    RefreshBottomReward(false);
    UIPoolManager::Instance()->UnSpawnAll(uiPrefabName_TaskItem, cachedTaskUI);
    const Shop& shop = TheShop();
    const int today = shop.DayOfRun();
    std::vector<JigsawTaskGoal> visible;
    std::optional<int> nextDay;
    for (const auto& [id, task] : shop.Config_EventShopTask.shopTaskGoalsDic) {
        // Keeps the earliest unlock day still ahead. On day 3, with tasks unlocking on days 2, 7
        // and 5, nextDay becomes 7 and then 5.
        if (task.unlockDay > today && (!nextDay || task.unlockDay < *nextDay))
            nextDay = task.unlockDay;
        if (task.targetPrefab != "MERGERUSH_EGG" && task.CanUnlockByEvent() && task.unlockDay <= today &&
            !shop.Data_EventShopTask.claimedTasks.Contains(id))
            visible.push_back(task);
    }
    // Ordered by goal id and by whether each task can be claimed. The sort is stable, so tasks
    // that ListsBefore does not tell apart keep the dictionary's order.
    std::ranges::stable_sort(visible, [&shop](const JigsawTaskGoal& a, const JigsawTaskGoal& b) {
        return task_track::ListsBefore(a.goalID, shop.CanClaimEventShopTask(a.goalID), b.goalID,
                                       shop.CanClaimEventShopTask(b.goalID));
    });

    const Ref<SceneObject> content =
        scrollRect_Task && scrollRect_Task->Content() ? scrollRect_Task->Content()->Object() : nullptr;
    if (!content || uiPrefabName_TaskItem.empty())
        co_return;
    // A coroutine lambda reads its captures from the closure object, so the closure is a named
    // local that outlives every task it starts; each of those is awaited before this function
    // ends.
    const auto spawn = [this, content]() -> Task<Ref<UI_EventShopTask_Task>> {
        const Ref<SceneObject> object = co_await UIPoolManager::Instance()->Spawn(uiPrefabName_TaskItem, content);
        co_return object ? object->GetComponent<UI_EventShopTask_Task>() : nullptr;
    };
    if (nextDay && shop.openEvent.CurrentOpenEvent) {
        // Day 1 is the start itself, hence the minus one: day 5 opens four days after time_Start.
        // A moment already past gets no row.
        const engine::DateTimeOffset moment = shop.openEvent.CurrentOpenEvent->time_Start.AddDays(*nextDay - 1);
        if (moment > TimerSystem::ServerUtcNow()) {
            if (const Ref<UI_EventShopTask_Task> row = co_await spawn()) {
                // When the moment comes the whole list is rebuilt, which brings in the tasks just
                // unlocked and a countdown to the following day, if there is one.
                row->SetCountDownUI(moment, Guard(this, [this] { RefreshUI(); }));
                cachedTaskUI.push_back(row);
            }
        }
    }
    for (const JigsawTaskGoal& task : visible) {
        const Ref<UI_EventShopTask_Task> row = co_await spawn();
        if (!row)
            break;
        co_await row->SetUI(uiPrefabName_Task, task, rectTran_FlyTarget,
                            Guard(this, [this] { RefreshBottomReward(true); }));
        cachedTaskUI.push_back(row);
    }
}

// Draws the current step of the track relative to its own start. With 130 points between steps at
// 100 and 150, the span is 50 and the text reads "30/50". The reward is looked up by the step's
// right end, which is also the key for claiming it.
Task<> UIPanel_EventShopTask::RefreshBottomReward(bool useTween) {
    const Shop& shop = TheShop();
    int currentLevel = 0, targetLevel = 0, currentPoint = 0, leftPoint = 0, rightPoint = 0;
    shop.GetEventShopTask_PointsProgress(currentLevel, targetLevel, currentPoint, leftPoint, rightPoint);
    const int span = rightPoint - leftPoint;
    FillStepBar(slider_PointsProgress, Share(currentPoint - leftPoint, span), useTween);
    hud::Write(t_CurrentProgress, fmt::format("{0}/{1}", currentPoint - leftPoint, span));
    Breathe(itemBreathTween_BottomReward, shop.CanClaimEventShopTask_PointsReward(rightPoint));
    Show(gO_NextRewardRoot, !shop.HasClaimedEventShopTask_PointsReward(rightPoint));
    const RewardPackItem* item = shop.Config_EventShopTask.shopTaskPointReward.points_rewards.Find(rightPoint);
    // No reward is set for this step, so the count is cleared rather than left over from the step
    // before.
    if (!item) {
        hud::Write(t_NextRewardCount, "");
        co_return;
    }
    // Copied before the wait for the icon, so the count written afterwards does not rest on a
    // pointer into the config.
    const RewardPackItem reward = *item;
    if (drawnObjectIcon_NextReward)
        co_await DrawnObject::CreateIcon_ForUIAsync(reward.ShowPrefabName(), drawnObjectIcon_NextReward, false);
    hud::Write(t_NextRewardCount, fmt::format("x{0}", reward.Num));
}

void UIPanel_EventShopTask::OnClaimBottomReward() {
    Shop& shop = TheShop();
    int currentLevel = 0, targetLevel = 0, currentPoint = 0, leftPoint = 0, rightPoint = 0;
    shop.GetEventShopTask_PointsProgress(currentLevel, targetLevel, currentPoint, leftPoint, rightPoint);
    // The step is worked out afresh at the click, and nothing happens until its points are reached
    // and its reward can be taken.
    if (!shop.CanClaimEventShopTask_PointsReward(rightPoint))
        return;
    // What the step pays and its mark as taken reach the store in one commit, where a kill before the next save kept
    // the mark and lost the gems.
    QzSaveLoad::SaveTogether([&] {
        // Claiming can move the track on, so rightPoint, read beforehand, serves both calls: the
        // step marked as taken is the one whose item is given.
        shop.ClaimEventShopTask_PointReward(rightPoint);
        if (const RewardPackItem* item = shop.Config_EventShopTask.shopTaskPointReward.points_rewards.Find(rightPoint))
            RewardPackSystem::Instance().GiveReward(*item, true, "");
    });
    // Reads the track again after the claim and lets the bar move to its new place with a tween.
    RefreshBottomReward(true);
}

void UIPanel_EventShopTask::RefreshCountDown() {
    const Shop& shop = TheShop();
    const bool playing = shop.ActivityState_ == ActivityState::Playing;
    // The end is passed on only while the event is playing; in any other state the countdown gets
    // nullopt.
    countdown::Write(t_CountDown, playing ? shop.openEvent.CurrentEnd() : std::nullopt);
}
