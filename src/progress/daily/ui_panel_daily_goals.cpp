/*
 * Shows the day's goals as rows and the permanent rewards as a circle, and turns taps into claims.
 * Refresh reads the state from DailyGoalsManager and writes it to the widgets; a row keeps only
 * the goal that it shows. A tap that pays checks its conditions, makes its changes inside one
 * QzSaveLoad::SaveTogether and then has the panel refreshed a frame later. Between refreshes only
 * the countdown changes, once a second.
 */
#include "progress/daily/ui_panel_daily_goals.h"

#include "data/definitions/match_object_definition.h"
#include "economy/currencies.h"
#include "economy/rewards/reward_item.h"
#include "fx/components/component_overlay_drawn_object_icon.h"
#include "fx/ui/slider_effects.h"
#include "game/consts.h"
#include "garden/objects/drawn_object.h"
#include "platform/time/timer_system.h"
#include "progress/daily/daily_goal_definition.h"
#include "progress/daily/daily_goals_manager.h"
#include "progress/goals/goal.h"
#include "services/analytics/econ_types.h"
#include "services/save/qz_save_load.h"
#include "ui/dialogs/modal_dialog_definition.h"
#include "ui/framework/ui_global.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/hud_parts.h"

REGISTER_COMPONENT(UI_DailyGoal_Item);
REGISTER_COMPONENT(UIPanel_DailyGoals);

using hud::Show;

namespace {

DailyGoalsManager& Goals() {
    return DailyGoalsManager::Instance();
}

// The rows re-sort as goals are claimed, so a row keeps its picture only while it still shows the same thing.
void ShowPicture(const Ref<Component_Overlay_DrawnObjectIcon>& container, const std::string& name) {
    if (!container)
        return;
    // Without a name the old picture is taken away, so that a row whose goal has no reward does
    // not show the previous one's.
    if (name.empty())
        container->DestoryIconAndReset();
    else
        DrawnObject::CreateIcon_ForUIAsync(UIGlobal::GetGiftRewardShowPrefabName(name), container, false);
}

} // namespace

// --- A goal ---

void UI_DailyGoal_Item::Describe(Fields& fields) {
    fields.Add("nameText", nameText);
    fields.Add("progressText", progressText);
    fields.Add("rewardCount", rewardCount);
    fields.Add("progressSlider", progressSlider);
    fields.Add("icon", icon);
    fields.Add("rewardIcon", rewardIcon);
    fields.Add("claimBtn", claimBtn);
    fields.Add("doneIcon", doneIcon);
    fields.Handler("OnClaim", this, &UI_DailyGoal_Item::OnClaim);
}

void UI_DailyGoal_Item::SetGoal(const Shared<DailyGoals>& goal) {
    // A null goal is kept too: the row is hidden below, and OnClaim finds nothing to claim.
    m_goal = goal;
    Object()->SetActive(static_cast<bool>(goal));
    if (!goal)
        return;
    const Shared<DailyGoalDefinition> definition = goal->GoalDefinition();
    const int count = goal->TimesToComplete();
    if (definition) {
        nameText->SetText(Goal::FillGoalText(definition->KeyDec, definition->ObjectTargetPrefabName,
                                             definition->ObjectTargetCategory, count));
        ShowPicture(icon, definition->IconPrefab);
        ShowPicture(rewardIcon, definition->Reward1 ? definition->Reward1->PrefabName() : std::string());
        rewardCount->SetText(definition->Reward1 ? definition->Reward1->GetNumText() : std::string());
    }
    // Progress past the target is capped, so 7 of 5 shows as "5/5".
    progressText->SetText(fmt::format("{0}/{1}", std::min(goal->TimesDoneSoFar, count), count));
    // 3 of 4 fills the slider to 0.75. A target of 0 shows it full, which also avoids the division
    // by zero.
    progressSlider->SetTargetValue(count > 0 ? std::min(1.0f, static_cast<float>(goal->TimesDoneSoFar) / count) : 1);
    // The button and the tick exclude each other: the button needs a goal that is complete and not
    // yet received, the tick one that is received.
    Show(claimBtn, goal->Complete() && !goal->Receive());
    Show(doneIcon, goal->Receive());
}

void UI_DailyGoal_Item::OnClaim() {
    if (!m_goal)
        return;
    // The goal's mark is stored with its reward, so that a kill finds both or neither.
    bool claimed = false;
    // The result comes back through the captured flag, which is read right after, so the block has
    // to run before SaveTogether returns.
    QzSaveLoad::SaveTogether([&] { claimed = Goals().FinishDailyGoals(m_goal->GoalID, Object()->Position()); });
    if (!claimed)
        return;
    // A claim can change the order of all rows, so the whole panel is refreshed and not only this
    // row.
    if (const auto panel = Object()->GetComponentInParent<UIPanel_DailyGoals>())
        panel->RefreshAfterAClaim();
}

// --- The panel ---

void UIPanel_DailyGoals::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("goalItems", goalItems);
    fields.Add("circleIcons", circleIcons);
    fields.Add("circleToday", circleToday);
    fields.Add("circleTaken", circleTaken);
    fields.Add("circleAgain", circleAgain);
    fields.Add("circleAgainPrice", circleAgainPrice);
    fields.Add("refreshText", refreshText);
    fields.Handler("OnCircle", this, &UIPanel_DailyGoals::OnCircle);
    fields.Handler("OnCircleAgain", this, &UIPanel_DailyGoals::OnCircleAgain);
}

Routine UIPanel_DailyGoals::OnShowUI() {
    // The widgets are filled before the base class begins to show the panel, so that it does not
    // open with old content.
    Refresh();
    TimerSystem::OnUpdatePerSecond.Subscribe(this, &UIPanel_DailyGoals::RefreshCountdown);
    co_await UIPanelBase::OnShowUI();
}

Routine UIPanel_DailyGoals::OnHideUI() {
    // The tick is dropped before the panel starts to hide, and each showing subscribes anew;
    // without this the subscriptions would pile up.
    TimerSystem::OnUpdatePerSecond.Unsubscribe(this, &UIPanel_DailyGoals::RefreshCountdown);
    co_await UIPanelBase::OnHideUI();
}

void UIPanel_DailyGoals::Refresh() {
    const std::vector<Shared<DailyGoals>> goals = Goals().GetTodayGoals();
    // Every row is set on every refresh, and rows beyond the number of goals get null and hide.
    for (size_t i = 0; i < goalItems.size(); ++i)
        goalItems[i]->SetGoal(i < goals.size() ? goals[i] : nullptr);
    MakeRewardsPanelBeforeAClaim(goals);

    const auto& circle = Goals().GetPermanentCircle();
    // The loop stops at the shorter of the rewards and the icons. The other circle lists are read
    // with at(), so they must be at least as long.
    for (size_t i = 0; i < circle.size() && i < circleIcons.size(); ++i) {
        const DailyGoalPermanentReward& entry = *circle[i];
        ShowPicture(circleIcons[i], entry.item->PrefabName());
        // With the current index at 2, entries 0 to 2 are reached, so a reward of an earlier day
        // can still be taken again.
        const bool reached = static_cast<int>(i) <= Goals().CurentPermanentIndex;
        // The number of times received decides the look: at 0 only today's mark can show, at 1 the
        // tick and, if reached, the offer to take it again, and from 2 on the tick alone.
        Show(circleToday.at(i), entry.m_today && entry.m_receivedTimes == 0);
        Show(circleTaken.at(i), entry.m_receivedTimes > 0);
        Show(circleAgain.at(i), reached && entry.m_receivedTimes == 1);
        circleAgainPrice.at(i)->SetText(std::to_string(entry.m_gemsToAgain));
    }
    // Without this the time left would stay blank or old until the next tick.
    RefreshCountdown();
}

// A goal's claim, and the day's reward of the circle, store the game whole with what they pay, in the frame of the tap,
// and show an object that they pay in the rewards panel: the panel is made while the claim waits for the tap, where
// that frame built its template and began its copy too.
void UIPanel_DailyGoals::MakeRewardsPanelBeforeAClaim(const std::vector<Shared<DailyGoals>>& goals) const {
    bool showsPanel = false;
    for (const Shared<DailyGoals>& goal : goals) {
        // This is the condition that shows the claim button, so only goals that can be claimed
        // right now count.
        if (goal->Complete() && !goal->Receive()) {
            const Shared<DailyGoalDefinition> definition = goal->GoalDefinition();
            showsPanel |= definition && definition->Reward1 && definition->Reward1->ShowsRewardsPanel();
        }
    }
    const auto& circle = Goals().GetPermanentCircle();
    // The index is checked at both ends before it is used, as the circle can be empty.
    if (const int today = Goals().CurentPermanentIndex; today >= 0 && today < static_cast<int>(circle.size())) {
        const DailyGoalPermanentReward& entry = *circle[static_cast<size_t>(today)];
        showsPanel |= entry.m_receivedTimes == 0 && entry.item && entry.item->ShowsRewardsPanel();
    }
    if (showsPanel)
        UISystem::MakePanelWhilePlaying(Consts::UIPanel_RewardsPanel);
}

void UIPanel_DailyGoals::RefreshAfterAClaim() {
    StartRoutine(RefreshInTheNextFrame());
}

Routine UIPanel_DailyGoals::RefreshInTheNextFrame() {
    // The redraw waits a frame, so its work with pictures does not add to the frame that claims
    // and saves.
    co_await WaitFrames(1);
    Refresh();
}

void UIPanel_DailyGoals::RefreshCountdown() {
    // Both times are UTC and the present one is the server's, so the device's clock and time zone
    // do not shift the countdown.
    const engine::TimeSpan left = Goals().GetDailyRefreshTime() - TimerSystem::ServerUtcNow().UtcDateTime();
    refreshText->SetText(UIGlobal::GetFormatTime(left, 2));
}

// A tap on today's reward takes it; one already taken is taken again only through its price below it, so that a
// look at a ticked reward spends no gems.
void UIPanel_DailyGoals::OnCircle(int index) {
    const auto& circle = Goals().GetPermanentCircle();
    if (IsHiding || index < 0 || index >= static_cast<int>(circle.size()))
        return;
    const DailyGoalPermanentReward& entry = *circle[static_cast<size_t>(index)];
    // FinishCompleteDaily takes no index, so a tap on another entry has to be stopped here or it
    // would claim today's reward.
    if (index != Goals().CurentPermanentIndex || entry.m_receivedTimes != 0)
        return;
    const Vector3 position = circleIcons.at(static_cast<size_t>(index))->Object()->Position();
    QzSaveLoad::SaveTogether([&] { Goals().FinishCompleteDaily(position); });
    RefreshAfterAClaim();
}

// Holds the rule that Refresh uses to show the offer: reached, and received exactly once. It is
// asked at the tap and again after the confirmation, since the state can change while the dialog
// is open.
bool UIPanel_DailyGoals::MayTakeAgain(int index) const {
    const auto& circle = Goals().GetPermanentCircle();
    if (IsHiding || index < 0 || index >= static_cast<int>(circle.size()))
        return false;
    return index <= Goals().CurentPermanentIndex && circle[static_cast<size_t>(index)]->m_receivedTimes == 1;
}

void UIPanel_DailyGoals::OnCircleAgain(int index) {
    if (!MayTakeAgain(index))
        return;
    const DailyGoalPermanentReward& entry = *Goals().GetPermanentCircle()[static_cast<size_t>(index)];
    // A player short of gems is told so here and does not get to the confirmation.
    if (!Currencies::CanAffordOrTip(CurrencyID::Premium, entry.m_gemsToAgain))
        return;
    const std::string name = entry.item->PrefabName();
    // The callback carries the index and no reference to the entry; TakeAgain looks the entry up
    // anew when the player confirms.
    UISystem::Instance().ShowUI(ModalDialogDefinition::Presets::ObjectPurchaseConfirmation(
        MatchObjectDefinition::GetDefinition(name), name, CurrencyID::Premium, entry.m_gemsToAgain,
        Guard(this, [this, index] { TakeAgain(index); }), {}));
}

// The gems are charged with the reward that they take, so that a kill finds both or neither.
void UIPanel_DailyGoals::TakeAgain(int index) {
    if (!MayTakeAgain(index))
        return;
    const DailyGoalPermanentReward& entry = *Goals().GetPermanentCircle()[static_cast<size_t>(index)];
    // The gems may have been spent since the dialog opened, so the price is checked once more just
    // before the charge.
    if (!Currencies::CanAffordOrTip(CurrencyID::Premium, entry.m_gemsToAgain))
        return;
    const Vector3 position = circleIcons.at(static_cast<size_t>(index))->Object()->Position();
    QzSaveLoad::SaveTogether([&] {
        // The charge comes first and reads the price from the entry before
        // PayGemsAgainCompleteDaily can change it.
        Currencies::Charge(CurrencyID::Premium, entry.m_gemsToAgain, EnumEconSpendType::BUY_ITEM);
        Goals().PayGemsAgainCompleteDaily(index, position);
    });
    RefreshAfterAClaim();
}
