/*
 * Fills the jigsaw's task panel from the shared activity state and passes claims back to it.
 * Showing the panel fills the fixed slots of the reward strip, then builds pooled rows: a
 * count-down to the next unlock day when there is one, and the tasks open today. A click on a
 * claimable row asks the panel to scroll the strip, claims the task and flies its points, and a
 * callback from the panel then redraws the strip and its bar. A slot pays its own reward when
 * clicked. Progress is read from the activity singleton, while a row holds just a copy of its task
 * and the panel's callbacks.
 */
#include "events/jigsaw/panels/ui_panel_jigsaw_task.h"

#include "data/definitions/match_object_definition.h"
#include "economy/rewards/reward_pack_system.h"
#include "engine/tween/tweens.h"
#include "engine/values/strings.h"
#include "events/jigsaw/activity_system_jigsaw.h"
#include "events/jigsaw/jigsaw_task_track.h"
#include "fx/components/component_overlay_drawn_object_icon.h"
#include "fx/tween/tween_components.h"
#include "garden/objects/drawn_object.h"
#include "platform/time/timer_system.h"
#include "services/save/qz_save_load.h"
#include "settings/text/script_localization.h"
#include "ui/framework/countdown.h"
#include "ui/framework/pictures_ahead.h"
#include "ui/framework/ui_global.h"
#include "ui/framework/ui_pool_manager.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/common_ui_system.h"
#include "ui/hud/hud_entry.h"
#include "ui/hud/hud_parts.h"

REGISTER_COMPONENT(UI_JigsawTask_Task);
REGISTER_COMPONENT(UI_JigsawTask_Reward);
REGISTER_COMPONENT(UIPanel_JigsawTask);
REGISTER_COMPONENT(UIPanel_JigsawTask_Info);

namespace {

using Jigsaw = ActivitySystem_Jigsaw;
using engine::Tweens;

constexpr auto kPanel = "UIPanel_JigsawTask";
// The pool's key for a row. The picture preload, the spawns and the return to the pool have to use
// the same one.
constexpr auto kRow = "UI_JigsawTask_Task";

Jigsaw& TheJigsaw() {
    return Jigsaw::Instance();
}

using hud::Show;

} // namespace

// --- A row ---

void UI_JigsawTask_Task::Describe(Fields& fields) {
    fields.Add("normalBg", normalBg);
    fields.Add("normalRoot", normalRoot);
    fields.Add("greenRoot", greenRoot);
    fields.Add("mainRoot", mainRoot);
    fields.Add("btn", btn);
    fields.Add("drawnObjectIcon", drawnObjectIcon);
    fields.Add("t_Desc", t_Desc);
    fields.Add("t_Progress", t_Progress);
    fields.Add("t_Points", t_Points);
    fields.Add("slider_PointsProgress", slider_PointsProgress);
    fields.Add("rewardRoot", rewardRoot);
    fields.Add("claimedMark", claimedMark);
    fields.Add("rectTran_PointRoot", rectTran_PointRoot);
    fields.Add("countDownRoot", countDownRoot);
    fields.Add("t_CountDownDesc", t_CountDownDesc);
    fields.Add("t_CountDown", t_CountDown);
}

// The arguments are taken by value because this is a coroutine: a reference to a caller's
// temporary could dangle once it suspends. The icon is awaited last, so the text, the bar and the
// button are already set while it loads.
Task<> UI_JigsawTask_Task::SetUI(JigsawTaskGoal jigsawTaskGoal,
                                 std::function<void(std::function<void()>)> recenterScrollviewCB,
                                 Ref<SceneObject> flyTarget, std::function<void()> refreshSliderCB) {
    _jigsawTaskGoal = std::move(jigsawTaskGoal);
    _recenterScrollviewCB = std::move(recenterScrollviewCB);
    _flyTargetRectTran = std::move(flyTarget);
    _refreshSliderCB = std::move(refreshSliderCB);
    // A pooled row may have served as the count-down before. It has to stop before
    // RefreshBtnState, which looks at Running() first and would keep the count-down's look.
    countDown.Stop();
    RefreshBtnState();
    const JigsawTaskGoal& task = *_jigsawTaskGoal;
    // The lambda owns copies of the term, the prefab and the count, so the text does not depend on
    // the row still holding this task.
    hud::WriteLocalized(t_Desc, [term = task.desc, target = task.targetPrefab, count = task.targetCount] {
        return DoSubstitutions(ScriptLocalization::Get(term), target, count);
    });
    hud::Write(t_Points, fmt::format("x{0}", task.rewardPoints));
    if (btn) {
        // A reused row may still be subscribed from its last task, and a second subscription would
        // handle one click twice.
        btn->Clicked.UnsubscribeAll(this);
        btn->Clicked.Subscribe(this, &UI_JigsawTask_Task::OnClickBtn);
    }
    // A task without recorded progress has no entry, which counts as 0.
    const int* progress = TheJigsaw().Data_JigsawTask.progressDic.Find(task.goalID);
    const int count = progress ? *progress : 0;
    hud::Write(t_Progress, fmt::format("{0}/{1}", count, task.targetCount));
    // With 3 of 12 done the text reads "3/12" and the bar stands at 0.25. A target of 0 leaves the
    // bar empty instead of dividing by zero.
    if (slider_PointsProgress)
        slider_PointsProgress->SetValueWithoutNotice(
            task.targetCount > 0 ? static_cast<float>(count) / static_cast<float>(task.targetCount) : 0);
    if (drawnObjectIcon && !task.icon.empty())
        co_await DrawnObject::CreateIcon_ForUIAsync(task.icon, drawnObjectIcon, false);
}

// Turns the row into a count-down. Dropping the task keeps a later click or claim from acting on
// it, and the ticker starts before RefreshBtnState because Running() is what selects the
// count-down's look.
void UI_JigsawTask_Task::SetCountDownUI(engine::DateTimeOffset moment, std::function<void()> onPassed) {
    _jigsawTaskGoal.reset();
    countDown.Start(t_CountDown, moment, std::move(onPassed));
    RefreshBtnState();
}

void UI_JigsawTask_Task::Update() {
    countDown.Step();
}

// Picks one of four looks, in this order: count-down, claimable, claimed, still in progress.
// Claimability is asked of the activity each time, so calling this again after a claim is enough
// to move the row on.
void UI_JigsawTask_Task::RefreshBtnState() {
    if (countDown.Running()) {
        Show(normalBg, true);
        Show(normalRoot, false);
        Show(greenRoot, false);
        Show(mainRoot, false);
        Show(countDownRoot, true);
        Show(claimedMark, false);
        return;
    }
    Show(countDownRoot, false);
    Show(mainRoot, true);
    const Jigsaw& jigsaw = TheJigsaw();
    // An empty id stands for a row without a task. It is never looked up in the activity, and the
    // row falls through to the look of a task in progress.
    const std::string id = _jigsawTaskGoal ? _jigsawTaskGoal->goalID : std::string();
    if (!id.empty() && jigsaw.CanClaimJigsawTask(id)) {
        Show(normalBg, false);
        Show(normalRoot, false);
        Show(greenRoot, true);
        Show(claimedMark, false);
        return;
    }
    const bool claimed = !id.empty() && jigsaw.HasClaimedJigsawTask(id);
    Show(normalBg, true);
    Show(normalRoot, true);
    Show(greenRoot, false);
    // The reward and the tick replace each other, so a claimed row no longer offers its points.
    Show(rewardRoot, !claimed);
    Show(claimedMark, claimed);
}

// Replaces the placeholders one kind at a time. With a definition named "Tulip" and a count of 5,
// "Collect {#} {NAME}" becomes "Collect 5 Tulip". Without a prefab or a definition for it, just
// {#} and {DNW} are replaced, and the object's placeholders stay in the text.
std::string UI_JigsawTask_Task::DoSubstitutions(std::string targetString, const std::string& PrefabName,
                                                int TimesToComplete) {
    if (!PrefabName.empty()) {
        if (const Shared<MatchObjectDefinition> definition = MatchObjectDefinition::GetDefinition(PrefabName)) {
            const std::string level = definition->HasVisibleLevel() ? std::to_string(definition->VisibleLevel) : "?";
            targetString = engine::Replace(targetString, "{NAME}", definition->Name());
            // The plural is fetched just for texts that use it.
            if (targetString.find("{PLURAL}") != std::string::npos)
                targetString = engine::Replace(targetString, "{PLURAL}", definition->NamePlural());
            targetString = engine::Replace(targetString, "{Lvl}",
                                           ScriptLocalization::Get("Script/ObjectLevelLabel") + " " + level);
        }
    }
    targetString = engine::Replace(targetString, "{#}", std::to_string(TimesToComplete));
    return engine::Replace(targetString, "{DNW}", ScriptLocalization::Get("Script/Goal_DoesNotWork"));
}

// What a click does depends on the task's state. A count-down or a claimed task ignores it, a
// claimable one scrolls and then claims, and one in progress closes the panel and hands the task's
// GoTo action to that close.
void UI_JigsawTask_Task::OnClickBtn() {
    if (countDown.Running() || !_jigsawTaskGoal)
        return;
    const Jigsaw& jigsaw = TheJigsaw();
    const std::string id = _jigsawTaskGoal->goalID;
    if (jigsaw.CanClaimJigsawTask(id)) {
        // The strip scrolls to where the points will land first; the claim follows, even if this row is gone.
        const std::function<void()> claim = Guard(this, [this] { Claim(); });
        if (_recenterScrollviewCB)
            _recenterScrollviewCB(claim);
        else
            claim();
        return;
    }
    if (jigsaw.HasClaimedJigsawTask(id))
        return;
    // The action is taken from the task before the panel starts to hide. A task that leads nowhere
    // yields an empty UIAction, not one wrapped round an empty function.
    const std::function<void()> next = _jigsawTaskGoal->GoTo();
    UISystem::Instance().HideUI(kPanel, {}, next ? UIAction(next) : UIAction());
}

// The task is checked again because this can run after the strip's scroll, by which time the row
// may have become a count-down. When the activity refuses the claim, nothing changes and nothing
// flies.
void UI_JigsawTask_Task::Claim() {
    if (!_jigsawTaskGoal || !TheJigsaw().ClaimJigsawTask(_jigsawTaskGoal->goalID))
        return;
    // The activity has counted the points by now, so the row can change at once, while the strip
    // and the bar wait for the callback given to the fly tween.
    RefreshBtnState();
    const Vector3 start = rectTran_PointRoot ? rectTran_PointRoot->Position() : Object()->Position();
    // The panel's refresh outlives this row, which the next rebuild may return to the pool.
    UISystem::Instance().PlayFlyTweenAsync({{"JigsawPointIcon", _jigsawTaskGoal->rewardPoints}}, start,
                                           _flyTargetRectTran, {}, [refresh = _refreshSliderCB] {
                                               // SetUI stores whatever callback it is given, and
                                               // calling an empty std::function throws.
                                               if (refresh)
                                                   refresh();
                                           });
}

// --- A threshold ---

void UI_JigsawTask_Reward::Describe(Fields& fields) {
    fields.Add("drawnObjectIcon", drawnObjectIcon);
    fields.Add("t_Count", t_Count);
    fields.Add("t_Points", t_Points);
    fields.Add("checkIcon", checkIcon);
    fields.Add("effect1", effect1);
    fields.Add("effect2", effect2);
    fields.Add("btn_Claim", btn_Claim);
}

void UI_JigsawTask_Reward::SetUI(int point, RewardPackItem rewardPackItem, int lastPoints, bool CanClaim,
                                 bool claimed) {
    m_point = point;
    m_item = std::move(rewardPackItem);
    hud::Write(t_Count, fmt::format("x{0}", m_item.Num));
    Show(checkIcon, claimed);
    Show(effect1, CanClaim);
    if (effect2)
        effect2->SetEnabled(CanClaim);
    const int points = TheJigsaw().GetCurrentJigsawTaskPoint();
    // Just the slot being filled shows a fraction, counted from the threshold before it. With
    // thresholds 10 and 30 and 18 points, the slot for 30 reads "8/20" and the slot for 10 stays
    // blank. At exactly 10 points the second slot reads "0/20", since the lower bound is inclusive
    // and the upper one is not.
    hud::Write(t_Points, lastPoints <= points && points < point
                             ? fmt::format("{0}/{1}", points - lastPoints, point - lastPoints)
                             : std::string());
    if (btn_Claim) {
        // The panel fills the same slots again after each task claim, so the old handler goes
        // first to keep one claim per click.
        btn_Claim->Clicked.UnsubscribeAll(this);
        btn_Claim->Clicked.Subscribe(this, &UI_JigsawTask_Reward::OnClaim);
    }
    // The icon is not awaited, so the panel can fill the other slots without waiting for this
    // picture.
    if (drawnObjectIcon)
        DrawnObject::CreateIcon_ForUIAsync(UIGlobal::GetGiftRewardShowPrefabName(m_item.Name), drawnObjectIcon, false);
}

// One button both claims and explains: when the activity refuses the claim, the click opens the
// item's info window instead.
void UI_JigsawTask_Reward::OnClaim() {
    // What the step pays and its mark as taken reach the store in one commit, where a kill before the next save kept
    // the mark and lost the gems.
    const bool piece = UIGlobal::JustifyRewardType(m_item.Name) == RewardNameType::Jigsaw;
    // Set by reference inside the lambda and read right after SaveTogether, so the lambda has to
    // have run by the time that call returns. The reward is given just when the claim succeeds, so
    // a refused click pays nothing.
    bool taken = false;
    QzSaveLoad::SaveTogether([&] {
        taken = TheJigsaw().ClaimJigsawTaskPointReward(m_point);
        if (taken)
            RewardPackSystem::Instance().GiveReward(m_item, !piece, "", false);
    });
    if (!taken) {
        UIGlobal::ShowDrawnObjectInfoWindow(m_item.Name, false);
        return;
    }
    // Pieces get their own flight to the jigsaw's HUD entry, and the same flag goes negated to
    // GiveReward above. The reward is already given here, so a HUD without that entry costs no
    // piece.
    if (piece) {
        const Ref<HudEntry> entry = hud::FindEntry("jigsawRoot");
        const Ref<SceneObject> button = entry ? entry->Object() : nullptr;
        const Vector3 start = drawnObjectIcon ? drawnObjectIcon->Object()->Position() : Object()->Position();
        UISystem::Instance().PlayFlyTweenAsync(
            {{m_item.ShowPrefabName(), m_item.Num}}, start, button, {},
            [] {
                // The HUD is looked up when the callback runs, as it may have gone while the piece
                // was flying.
                if (const auto hud = CommonUISystem::Instance())
                    hud->RefreshJigsawProgress();
            },
            true, button);
    }
    // The slot updates its own marks, because a claim made here does not call the panel's
    // RefreshPointsReward.
    Show(checkIcon, true);
    Show(effect1, false);
    if (effect2)
        effect2->SetEnabled(false);
}

// --- The panel ---

void UIPanel_JigsawTask::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("t_Title", t_Title);
    fields.Add("t_Desc", t_Desc);
    fields.Add("t_CountDown", t_CountDown);
    fields.Add("btn_Close", btn_Close);
    fields.Add("btn_Info", btn_Info);
    fields.Add("scrollRect_PointsReward", scrollRect_PointsReward);
    fields.Add("UI_PointsRewards", UI_PointsRewards);
    fields.Add("rectTran_FlyTarget", rectTran_FlyTarget);
    fields.Add("slider_PointsProgress", slider_PointsProgress);
    fields.Add("scrollRect_Task", scrollRect_Task);
}

void UIPanel_JigsawTask::OnInitUI() {
    UIPanelBase::OnInitUI();
    if (btn_Close)
        btn_Close->Clicked.Subscribe(this, &UIPanel_JigsawTask::HideSelf);
    if (btn_Info) {
        btn_Info->Clicked.Subscribe(this, [] {
            // The track is read at the click, not when the panel is set up. Without a track or a
            // popup name the button does nothing.
            const auto& track = TheJigsaw().Config_JigsawTask.jigsawTaskPointReward;
            if (track && !track->ui_info.empty())
                hud::OpenPopup(track->ui_info);
        });
    }
    strip.scrollView = scrollRect_PointsReward;
    // An empty slot is still pushed, as null, so that an index in the strip means the same slot as
    // in UI_PointsRewards.
    for (const Ref<UI_JigsawTask_Reward>& slot : UI_PointsRewards)
        strip.slots.push_back(slot ? slot->Object() : nullptr);
}

// The tasks' rows come from their pool once the panel shows: the pictures of a row, in each of its states, are read
// with the panel's own.
void UIPanel_JigsawTask::RowsToShow(pictures_ahead::Rows& rows) {
    rows.Template(kRow);
}

// The title and the time left are written before the base shows the panel. The scroll comes last,
// after RefreshUI has filled the slots and set which of them are visible.
Routine UIPanel_JigsawTask::OnShowUI() {
    const auto& track = TheJigsaw().Config_JigsawTask.jigsawTaskPointReward;
    const Wording title = track ? Wording::Term(track->title) : Wording();
    hud::Write(t_Title, title);
    hud::Write(t_Desc, title);
    RefreshCountDown();
    TimerSystem::OnUpdatePerSecond.Subscribe(this, &UIPanel_JigsawTask::RefreshCountDown);
    co_await UIPanelBase::OnShowUI();
    co_await RefreshUI();
    ScrollViewToCurrentPos(true, {});
}

Routine UIPanel_JigsawTask::OnHideUI() {
    // Pairs with the subscription in OnShowUI, so a hidden panel does not go on writing its
    // count-down each second.
    TimerSystem::OnUpdatePerSecond.Unsubscribe(this, &UIPanel_JigsawTask::RefreshCountDown);
    // Claims made on this panel change the points and pieces that these HUD entries show, so they
    // are redrawn on the way out.
    engine::RunContained("the jigsaw's HUD entries", [] {
        if (const auto hud = CommonUISystem::Instance()) {
            hud->ShowOrHideJigsaw();
            hud->RefreshJigsawProgress();
            hud->RefreshJigsawTaskProgress();
        }
    });
    co_await UIPanelBase::OnHideUI();
}

// Rebuilds the whole list: old rows go back to the pool first, then the count-down row is added,
// then the tasks. It runs when the panel shows and again when the count-down reaches its moment,
// which brings in the tasks of the new day.
Task<> UIPanel_JigsawTask::RefreshUI() {
    UIPoolManager::Instance()->UnSpawnAll(kRow, cachedTaskUI);
    RefreshPointsReward();

    const Jigsaw& jigsaw = TheJigsaw();
    const int today = jigsaw.DayOfRun();
    // Holds copies of the tasks, so the loop at the end does not lean on the config while it is
    // suspended between rows.
    std::vector<JigsawTaskGoal> listed;
    std::optional<int> nextDay;
    for (const auto& [id, task] : jigsaw.Config_JigsawTask.Rows()) {
        // Keeps the nearest day still to come. On day 3, with unlock days 1, 3, 5 and 8, it ends
        // as 5; it stays empty when no later day exists.
        if (task.unlockDay > today && (!nextDay || task.unlockDay < *nextDay))
            nextDay = task.unlockDay;
        // Claimed tasks drop out here, so a row that was ticked off disappears at the next rebuild
        // and not at the claim itself.
        if (task.targetPrefab != "MERGERUSH_EGG" && task.CanUnlockByEvent() && task.unlockDay <= today &&
            !jigsaw.Data_JigsawTask.claimedTasks.Contains(id))
            listed.push_back(task);
    }
    std::ranges::sort(listed, [&jigsaw](const JigsawTaskGoal& a, const JigsawTaskGoal& b) {
        return task_track::ListsBefore(a.goalID, jigsaw.CanClaimJigsawTask(a.goalID), b.goalID,
                                       jigsaw.CanClaimJigsawTask(b.goalID));
    });

    const Ref<SceneObject> content =
        scrollRect_Task && scrollRect_Task->Content() ? scrollRect_Task->Content()->Object() : nullptr;
    if (!content)
        co_return;
    // This lambda is a coroutine and reads its capture from the lambda object, so it stays a named
    // local that outlives each awaited spawn.
    const auto spawn = [content]() -> Task<Ref<UI_JigsawTask_Task>> {
        const Ref<SceneObject> object = co_await UIPoolManager::Instance()->Spawn(kRow, content);
        co_return object ? object->GetComponent<UI_JigsawTask_Task>() : nullptr;
    };
    if (nextDay && jigsaw.openEvent.CurrentOpenEvent) {
        // Unlock days count from 1, the day of the start. With a start on the 10th at 08:00, day 3
        // opens on the 12th at 08:00, two days later.
        const engine::DateTimeOffset moment = jigsaw.openEvent.CurrentOpenEvent->time_Start.AddDays(*nextDay - 1);
        // A moment already past gets no row, since a count-down to it could end at once and
        // trigger another rebuild.
        if (moment > TimerSystem::ServerUtcNow()) {
            if (const Ref<UI_JigsawTask_Task> row = co_await spawn()) {
                row->SetCountDownUI(moment, Guard(this, [this] { RefreshUI(); }));
                cachedTaskUI.push_back(row);
            }
        }
    }
    // Set before the task rows, which are awaited one by one, so the bar does not wait for their
    // icons.
    RefreshSlider(false);
    for (const JigsawTaskGoal& task : listed) {
        const Ref<UI_JigsawTask_Task> row = co_await spawn();
        if (!row)
            break;
        // Cached before SetUI is awaited, so a rebuild during the icon's load can already return
        // this row to the pool.
        cachedTaskUI.push_back(row);
        co_await row->SetUI(
            task,
            Guard(this, [this](std::function<void()> action) { ScrollViewToCurrentPos(false, std::move(action)); }),
            rectTran_FlyTarget, Guard(this, [this] {
                // Runs after a task's claim: the slots get their new fraction and claim marks, and
                // the bar glides to the new value.
                RefreshPointsReward();
                RefreshSlider(true);
            }));
    }
}

void UIPanel_JigsawTask::RefreshPointsReward() {
    const Jigsaw& jigsaw = TheJigsaw();
    const auto& track = jigsaw.Config_JigsawTask.jigsawTaskPointReward;
    const Wording title = track ? Wording::Term(track->title) : Wording();
    hud::Write(t_Title, title);
    hud::Write(t_Desc, title);
    const std::vector<int> thresholds = jigsaw.Config_JigsawTask.PointThresholds();
    for (std::size_t i = 0; i < UI_PointsRewards.size(); ++i) {
        const Ref<UI_JigsawTask_Reward>& slot = UI_PointsRewards[i];
        if (!slot)
            continue;
        // Slots beyond the number of thresholds are hidden, and thresholds beyond the number of
        // slots are not shown.
        Show(slot->Object(), i < thresholds.size());
        if (i >= thresholds.size())
            continue;
        const int threshold = thresholds[i];
        // The dereferences rely on each threshold being a key of points_rewards, and on the list
        // being empty when there is no track. The first slot counts from 0, the others from the
        // threshold before them.
        slot->SetUI(threshold, *track->points_rewards.Find(threshold), i == 0 ? 0 : thresholds[i - 1],
                    jigsaw.CanClaimJigsawTaskPointsReward(threshold),
                    jigsaw.HasClaimedJigsawTaskPointsReward(threshold));
    }
}

// Each level takes an equal stretch of the bar, however many points it needs. With 2 of 5 levels
// done and 15 of 20 points in the third, the value is 2/5 + 0.75/5 = 0.55. When level equals total
// the bar is full, which also avoids dividing by a total of 0.
void UIPanel_JigsawTask::RefreshSlider(bool useTween) {
    if (!slider_PointsProgress)
        return;
    int level = 0, total = 0, inLevel = 0, levelPoint = 0;
    TheJigsaw().GetJigsawTask_PointsProgress(level, total, inLevel, levelPoint);
    float value = 1;
    if (level != total) {
        const float share = levelPoint > 0 ? std::clamp(static_cast<float>(inLevel) / levelPoint, 0.0f, 1.0f) : 0;
        value = static_cast<float>(level) / total + share / total;
    }
    // A tween still running would go on writing its old values over the new one, so it ends in
    // both cases.
    Tweens::KillOn(slider_PointsProgress);
    if (!useTween) {
        slider_PointsProgress->SetValue(value);
        return;
    }
    // Starts from where the bar stands now, so a claim made during an earlier glide continues
    // without a jump.
    Tweens::Value(slider_PointsProgress, slider_PointsProgress->Value(), value, 0.5f,
                  [slider = slider_PointsProgress](float at) {
                      if (slider)
                          slider->SetValue(at);
                  });
}

// Called once on show and then each second. Outside the Playing state, or with no open run, the
// count-down is given no end.
void UIPanel_JigsawTask::RefreshCountDown() {
    const Jigsaw& jigsaw = TheJigsaw();
    const bool playing = jigsaw.ActivityState_ == ActivityState::Playing;
    countdown::Write(t_CountDown, playing ? jigsaw.openEvent.CurrentEnd() : std::nullopt);
}

float UIPanel_JigsawTask::CalculateCanCollectedPosX() {
    int level = 0, total = 0, inLevel = 0, levelPoint = 0;
    TheJigsaw().GetJigsawTask_PointsProgress(level, total, inLevel, levelPoint);
    return strip.CalculateCanCollectedPosX(level);
}

// For a row's click, finishCB is the claim itself, so the strip has to call it for the task to be
// claimed at all.
void UIPanel_JigsawTask::ScrollViewToCurrentPos(bool first, std::function<void()> finishCB) {
    int level = 0, total = 0, inLevel = 0, levelPoint = 0;
    TheJigsaw().GetJigsawTask_PointsProgress(level, total, inLevel, levelPoint);
    strip.ScrollViewToCurrentPos(level, first, std::move(finishCB));
}

// --- The help ---

void UIPanel_JigsawTask_Info::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("t_Title", t_Title);
    fields.Add("t_Tip1", t_Tip1);
    fields.Add("t_Tip2", t_Tip2);
    fields.Add("t_Tip3", t_Tip3);
    fields.Add("icon3", icon3);
    fields.Add("btnClose", btnClose);
}

void UIPanel_JigsawTask_Info::OnInitUI() {
    UIPanelBase::OnInitUI();
    if (btnClose)
        btnClose->Clicked.Subscribe(this, &UIPanel_JigsawTask_Info::HideSelf);
}

// The texts are written and the icon awaited before the base shows the panel, so the help appears
// complete. Without a track the texts are left as they are.
Routine UIPanel_JigsawTask_Info::OnShowUI() {
    if (const auto& track = TheJigsaw().Config_JigsawTask.jigsawTaskPointReward) {
        hud::WriteTerm(t_Title, track->title);
        hud::WriteTerm(t_Tip1, track->tip1);
        hud::WriteTerm(t_Tip2, track->tip2);
        hud::WriteTerm(t_Tip3, track->tip3);
        if (icon3 && !track->info_icon3.empty())
            co_await DrawnObject::CreateIcon_ForUIAsync(UIGlobal::GetGiftRewardShowPrefabName(track->info_icon3), icon3,
                                                        false);
    }
    co_await UIPanelBase::OnShowUI();
}
