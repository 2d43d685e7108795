// The tomato task's panel: the thresholds of tomato points as a row of rewards, each claimed by a tap, under a bar of
// the points through the current one, with the run's time left and the way to the match-3 levels.

#include "economy/rewards/reward_pack_system.h"
#include "engine/tween/tweens.h"
#include "engine/values/format.h"
#include "events/weekend/activity_system_weekend.h"
#include "events/weekend/panels/weekend_panels.h"
#include "fx/components/component_overlay_drawn_object_icon.h"
#include "fx/tween/tween_components.h"
#include "garden/objects/drawn_object.h"
#include "platform/time/timer_system.h"
#include "services/save/qz_save_load.h"
#include "ui/framework/countdown.h"
#include "ui/framework/ui_global.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/common_ui_system.h"
#include "ui/hud/hud_parts.h"
#include "ui/hud/ui_panel_main_panel.h"

// Draws the tomato task from the weekend system, which holds the points, the thresholds and what
// was claimed. On opening, the panel starts a count-down ticking each second, then sets the bar,
// fills the slots and scrolls to the current level, in that order. A tap on a slot asks the
// weekend system again before it pays, then adjusts the slot's own marks without refreshing the
// panel. Hiding stops the ticking and brings the progress on the main screen up to date.
REGISTER_COMPONENT(UI_TomatoTask_Reward);
REGISTER_COMPONENT(UIPanel_TomatoTask);

using hud::Show, hud::Write;

namespace {

using Weekend = ActivitySystem_Weekend;

// The icon task is not awaited. FillIcon takes the name and count by value, so a caller may pass a
// local reward that ends before the icon is ready.
void FillRewardIcon(const RewardPackItem& reward, const Ref<Component_Overlay_DrawnObjectIcon>& holder) {
    WeekendStepSlot::FillIcon(reward.Name, holder, false, reward.Num);
}

} // namespace

// --- A reward of the row ---

void UI_TomatoTask_Reward::SetUI(int index, int threshold, const RewardPackItem& reward, bool canClaim, bool claimed) {
    ShowStep(index, UIGlobal::GetGiftRewardShowCount(reward), canClaim, claimed, canClaim);
    if (btn_Claim) {
        // Refreshing fills the same slot again, so the former handler has to go or one tap would
        // run several.
        btn_Claim->Clicked.Clear();
        // The reward is captured by value, since the reference passed to SetUI need not outlive
        // the call. Whether it can be claimed is asked at the tap, not taken from the state at
        // filling.
        btn_Claim->Clicked.Subscribe(this, [this, threshold, reward] {
            if (!Weekend::Instance().CanClaimTomatoTaskPointsReward(threshold)) {
                UIGlobal::ShowDrawnObjectInfoWindow(reward.Name);
                return;
            }
            // The mark and what it pays reach the store in one commit.
            QzSaveLoad::SaveTogether([&] {
                Weekend::Instance().ClaimTomatoTaskPointReward(threshold);
                RewardPackSystem::Instance().GiveReward(RewardPackSystem::Rewards{reward}, true);
            });
            // Only the check mark and the two effects change: a slot filled as ready already has
            // its yellow background and no lock.
            Show(checkIcon, true);
            Show(effect1, false);
            if (effect2)
                effect2->SetEnabled(false);
        });
    }
    FillRewardIcon(reward, drawnObjectIcon);
}

// --- The panel ---

void UIPanel_TomatoTask::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("t_Title", t_Title);
    fields.Add("t_Desc", t_Desc);
    fields.Add("t_CountDown", t_CountDown);
    fields.Add("btn_Close", btn_Close);
    fields.Add("scrollRect_PointsReward", scrollRect_PointsReward);
    fields.Add("UI_PointsRewards", UI_PointsRewards);
    fields.Add("slider_PointsProgress", slider_PointsProgress);
    fields.Add("t_PointsProgress", t_PointsProgress);
    fields.Add("drawnObjectIcon", drawnObjectIcon);
    fields.Add("btn_Play", btn_Play);
}

void UIPanel_TomatoTask::OnInitUI() {
    UIPanelBase::OnInitUI();
    btn_Close->Clicked.Subscribe(this, &UIPanel_TomatoTask::HideSelf);
    btn_Play->Clicked.Subscribe(this, [this] {
        // The match-3 entry opens from the callback given to HideUI. It captures nothing of this
        // panel, which may be gone by then, and looks the main panel up afresh.
        UISystem::Instance().HideUI(Ref<UIBase>(this), {}, [] {
            if (const auto hud = CommonUISystem::Instance(); hud && hud->mainPanel)
                hud->mainPanel->OpenMatch3Enter();
        });
    });
    strip.scrollView = scrollRect_PointsReward;
    // An empty slot is pushed as null rather than skipped, so that positions in the strip stay
    // equal to reward indices. Nothing clears the list first, so this must run once per panel.
    for (const Ref<UI_TomatoTask_Reward>& slot : UI_PointsRewards)
        strip.slots.push_back(slot ? slot->Object() : nullptr);
}

Routine UIPanel_TomatoTask::OnShowUI() {
    const TomatoTaskPointReward& config = Weekend::Instance().Config_TomatoTask.tomatoTaskPointReward;
    hud::WriteTerm(t_Title, config.title);
    hud::WriteTerm(t_Desc, config.desc);
    // Written once by hand, or the text would stay stale until the first tick. The subscription on
    // the next line is undone in OnHideUI.
    RefreshCountDown();
    TimerSystem::OnUpdatePerSecond.Subscribe(this, &UIPanel_TomatoTask::RefreshCountDown);
    co_await UIPanelBase::OnShowUI();
    // The bar jumps to its value on opening; RefreshUI slides it instead. Scrolling comes last,
    // after the slots have been filled or hidden.
    RefreshSlider(false);
    RefreshPointsReward();
    ScrollViewToCurrentPos(true, {});
}

Routine UIPanel_TomatoTask::OnHideUI() {
    TimerSystem::OnUpdatePerSecond.Unsubscribe(this, &UIPanel_TomatoTask::RefreshCountDown);
    if (const auto hud = CommonUISystem::Instance())
        hud->RefreshTomatoTaskProgress();
    co_await UIPanelBase::OnHideUI();
}

void UIPanel_TomatoTask::RefreshUI() {
    RefreshSlider(true);
    RefreshPointsReward();
}

void UIPanel_TomatoTask::RefreshCountDown() {
    const Weekend& weekend = Weekend::Instance();
    // Outside a running weekend the count-down is given no end time.
    countdown::Write(t_CountDown, weekend.IsPlaying() ? weekend.openEvent.CurrentEnd() : std::nullopt);
}

void UIPanel_TomatoTask::RefreshSlider(bool useTween) {
    int level = 0, total = 0, into = 0, size = 1;
    RewardPackItem reward;
    Weekend::Instance().GetTomatoTask_PointsProgress(level, total, reward, into, size);
    // At the last level the bar is full whatever the remainder. Otherwise 30 points into a step of
    // 120 give 0.25, and the floor of 1 keeps a step of size 0 from dividing by zero.
    const float value = level == total ? 1.0f : static_cast<float>(into) / static_cast<float>(std::max(size, 1));
    if (slider_PointsProgress) {
        if (useTween)
            engine::Tweens::To(slider_PointsProgress, &engine::Slider::NormalizedValue,
                               &engine::Slider::SetNormalizedValue, value, 0.5f);
        else
            slider_PointsProgress->SetNormalizedValue(value);
    }
    Write(t_PointsProgress, engine::Format("{0}/{1}", into, size));
    FillRewardIcon(reward, drawnObjectIcon);
}

void UIPanel_TomatoTask::RefreshPointsReward() {
    const Weekend& weekend = Weekend::Instance();
    const std::vector<int> thresholds = weekend.TomatoTaskThresholds();
    const auto& rewards = weekend.Config_TomatoTask.tomatoTaskPointReward.points_rewards;
    // Goes by slots rather than thresholds, so surplus ones get hidden: with five thresholds and
    // eight slots, those at index 5 to 7. Without a reward table all of them are hidden.
    for (std::size_t i = 0; i < UI_PointsRewards.size(); ++i) {
        const Ref<UI_TomatoTask_Reward>& slot = UI_PointsRewards[i];
        if (!slot)
            continue;
        if (i >= thresholds.size() || !rewards) {
            Show(slot, false);
            continue;
        }
        const int threshold = thresholds[i];
        // Rewards are looked up by the threshold's points, not by the slot's index.
        slot->SetUI(static_cast<int>(i), threshold, rewards->Get(threshold),
                    weekend.CanClaimTomatoTaskPointsReward(threshold),
                    weekend.HasClaimedTomatoTaskPointsReward(threshold));
    }
}

void UIPanel_TomatoTask::ScrollViewToCurrentPos(bool first, std::function<void()> finishCB) {
    strip.ScrollViewToCurrentPos(CurrentLevel(), first, std::move(finishCB));
}

float UIPanel_TomatoTask::CalculateCanCollectedPosX() {
    return strip.CalculateCanCollectedPosX(CurrentLevel());
}

// Reads the level anew at each call, so scrolling follows the points as they stand; the other
// outputs are dropped.
int UIPanel_TomatoTask::CurrentLevel() const {
    int level = 0, total = 0, into = 0, size = 1;
    RewardPackItem reward;
    Weekend::Instance().GetTomatoTask_PointsProgress(level, total, reward, into, size);
    return level;
}
