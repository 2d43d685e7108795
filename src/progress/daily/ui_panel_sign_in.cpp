/*
 * Fills the sign-in calendar from SignInActivity and turns taps on it into claims. RefreshUI is
 * the centre: it hands the seven day items their data and redraws the four stages, their labels
 * and the slider from the count of sign-ins. A tap on a day or a stage asks SignInActivity to
 * record the claim, pays the reward in the same joint save, and then comes back to RefreshUI. The
 * panel keeps no progress of its own, so what it shows is as fresh as the last refresh.
 */
#include "progress/daily/ui_panel_sign_in.h"

#include "economy/rewards/reward_pack_system.h"
#include "fx/components/component_overlay_drawn_object_icon.h"
#include "fx/tween/tween_components.h"
#include "garden/objects/drawn_object.h"
#include "platform/time/timer_system.h"
#include "progress/daily/sign_in_activity.h"
#include "services/save/qz_save_load.h"
#include "settings/text/script_localization.h"
#include "ui/framework/countdown.h"
#include "ui/framework/ui_global.h"
#include "ui/hud/common_ui_system.h"
#include "ui/hud/hud_parts.h"

REGISTER_COMPONENT(UI_SignIn_Item);
REGISTER_COMPONENT(UIPanel_SignIn);

using hud::Show;

namespace {

SignInActivity& SignIn() {
    return SignInActivity::Instance();
}

void ShowPicture(const Ref<Component_Overlay_DrawnObjectIcon>& container, const std::string& name) {
    if (container && !name.empty())
        DrawnObject::CreateIcon_ForUIAsync(UIGlobal::GetGiftRewardShowPrefabName(name), container, false);
}

void Grant(const RewardPack& reward) {
    RewardPackSystem::Instance().GiveReward(RewardPackItem(reward.Name(), reward.Num), true);
}

} // namespace

// --- A day ---

void UI_SignIn_Item::Describe(Fields& fields) {
    fields.Add("txt_Days", txt_Days);
    fields.Add("txt_Reward", txt_Reward);
    fields.Add("bg_normal", bg_normal);
    fields.Add("bg_Collect", bg_Collect);
    fields.Add("drawnObjectIcon", drawnObjectIcon);
    fields.Add("checkIcon", checkIcon);
    fields.Add("btn_claim", btn_claim);
    fields.Add("breathTween", breathTween);
    fields.Handler("OnClaim", this, &UI_SignIn_Item::OnClaim);
}

// Runs again at every refresh of the panel, so it sets both the on and the off state of each part.
// The reward is copied, which means that the pointer needs to live only for this call; null stands
// for a day without a reward.
void UI_SignIn_Item::SetData(int day, const RewardPack* rewardPack, int currentDay, bool hasClaimed,
                             std::function<void()> refreshCB) {
    m_day = day;
    m_reward = rewardPack ? std::optional(*rewardPack) : std::nullopt;
    m_refresh = std::move(refreshCB);
    for (const Ref<engine::Text>& text : txt_Days) {
        hud::WriteLocalized(text, [day] {
            return engine::Replace(ScriptLocalization::Get("Script/Login_Bonus_Day"), "{0}", std::to_string(day));
        });
    }
    if (m_reward)
        txt_Reward->SetText(RewardPackItem(m_reward->Name(), m_reward->Num).ShowCountText());
    // With currentDay 3, item 3 gets the collect background, the breathing and the button until it
    // is claimed; after that it has the normal background and the check, as items claimed earlier
    // do.
    const bool today = day == currentDay && !hasClaimed;
    Show(bg_normal, !today);
    Show(bg_Collect, today);
    breathTween->SetEnabled(today);
    Show(btn_claim, today);
    Show(checkIcon, hasClaimed);
    // A refresh keeps a picture that is already there instead of asking for a second one on top of
    // it.
    if (m_reward && drawnObjectIcon && !drawnObjectIcon->HasDrawnObject())
        ShowPicture(drawnObjectIcon, m_reward->Name());
}

void UI_SignIn_Item::OnClaim() {
    // Asked again at the tap, because the button shows the state of the last refresh, and the day
    // may have changed or been signed since.
    if (!SignIn().IsToday(m_day) || SignIn().HasSignedInAtDay(m_day))
        return;
    // The day is stored with what it pays, so that a kill finds both or neither.
    bool signedIn = false;
    QzSaveLoad::SaveTogether([&] {
        signedIn = SignIn().TrySignInNow();
        // Paid only when the sign-in was accepted. A day without a reward still counts as signed.
        if (signedIn && m_reward)
            Grant(*m_reward);
    });
    if (!signedIn)
        return;
    if (m_refresh)
        m_refresh();
}

// --- The panel ---

void UIPanel_SignIn::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("signInItems", signInItems);
    fields.Add("txt_CountDown", txt_CountDown);
    fields.Add("slider_TotalReward", slider_TotalReward);
    fields.Add("txt_progress", txt_progress);
    fields.Add("totalRewardIcons", totalRewardIcons);
    fields.Add("totalRewardIconCanClaimed", totalRewardIconCanClaimed);
    fields.Add("totalRewardIconCheck", totalRewardIconCheck);
    fields.Add("bottomItemBreathTweens", bottomItemBreathTweens);
    fields.Handler("OnStage", this, &UIPanel_SignIn::OnStage);
}

// The items are filled before the base class shows the panel, so it does not open on old data.
Routine UIPanel_SignIn::OnShowUI() {
    RefreshUI();
    co_await UIPanelBase::OnShowUI();
}

Routine UIPanel_SignIn::OnHideUI() {
    if (const Ref<CommonUISystem> ui = CommonUISystem::Instance())
        ui->ShowOrHideSignIn(false);
    co_await UIPanelBase::OnHideUI();
}

// Called every frame, but the text is written only when the timer reports that a second has
// passed.
void UIPanel_SignIn::Update() {
    if (!countdown::SecondPassed(timer))
        return;
    hud::WriteTimeUntilMidnight(txt_CountDown);
}

// The index is the stage's position in CumulativeRewardsDic, the same order in which RefreshUI
// fills the icons. Taps while the panel hides and indices outside the table are dropped.
void UIPanel_SignIn::OnStage(int index) {
    const auto& stages = SignIn().ActivityConfig.CumulativeRewardsDic;
    if (IsHiding || index < 0 || index >= static_cast<int>(stages.size()))
        return;
    const auto& [day, reward] = stages[static_cast<size_t>(index)];
    bool collected = false;
    QzSaveLoad::SaveTogether([&] {
        collected = SignIn().TryCollectCumulativeReward(day);
        if (collected)
            Grant(reward);
    });
    if (collected)
        RefreshUI();
}

// The lists set in the scene are read with at(), so a list that is too short throws. The catch
// then logs it and leaves the rest of the panel as it was.
void UIPanel_SignIn::RefreshUI() {
    try {
        for (int day = 1; day <= 7; ++day)
            signInItems.at(static_cast<size_t>(day - 1))
                ->SetData(day, SignIn().GetDailyReward(day), SignIn().CurrentDay, SignIn().HasSignedInAtDay(day),
                          Bind(this, &UIPanel_SignIn::RefreshUI));

        const int c = SignIn().ActivityData.cumulativeDays;
        const auto& stages = SignIn().ActivityConfig.CumulativeRewardsDic;
        // The last stage already reached and the first one still ahead, as positions. This counts
        // on the stages being in ascending order of days: with stages at 2, 5, 10 and 15 and c =
        // 6, reached is 1 and next is 2.
        std::optional<int> reached, next;
        for (size_t k = 0; k < 4; ++k) {
            const auto& [day, reward] = stages.at(k);
            if (!totalRewardIcons.at(k)->HasDrawnObject())
                ShowPicture(totalRewardIcons[k], reward.Name());
            const bool collectable = SignIn().CanCollcetCumulativeRewardAtDay(day);
            Show(totalRewardIconCanClaimed.at(k), collectable);
            bottomItemBreathTweens.at(k)->SetEnabled(collectable);
            Show(totalRewardIconCheck.at(k), SignIn().HasCollectedCumulativeRewardAtDay(day));
            if (day <= c)
                reached = static_cast<int>(k);
            else if (!next)
                next = static_cast<int>(k);
        }

        std::array<int, 4> t{};
        for (size_t k = 0; k < 4; ++k)
            t[k] = stages[k].first;
        std::ranges::sort(t);
        // Each label belongs to one span between thresholds, and its flag says whether c lies in
        // that span. With 2, 5, 10 and 15 and c = 6, only the third is shown, as "6/10". The last
        // one counts towards CumulativeCycle instead of its own threshold.
        const std::array<std::pair<bool, int>, 4> labels{
            {{c < t[0], t[0]},
             {t[0] <= c && c < t[1], t[1]},
             {t[1] <= c && c < t[2], t[2]},
             {t[2] <= c && c <= t[3], SignIn().ActivityConfig.CumulativeCycle}}};
        for (size_t k = 0; k < 4; ++k) {
            txt_progress.at(k)->Object()->SetActive(labels[k].first);
            txt_progress[k]->SetText(fmt::format("{0}/{1}", c, labels[k].second));
        }

        // No stage is ahead, so the slider stands at its end and there is no next threshold to
        // measure against.
        if (!next) {
            slider_TotalReward->SetNormalizedValue(sliderValuePos.back());
            return;
        }
        // The marks are not evenly spaced, so the slider moves in proportion between two
        // neighbouring marks. For c = 6 between stages 5 and 10, the share is 0.2 and the value is
        // 0.529 + 0.2 * (0.759 - 0.529) = 0.575. Before the first stage it starts from 0.
        const float p = reached ? sliderValuePos[static_cast<size_t>(*reached)] : 0.0f;
        const int a = reached ? stages[static_cast<size_t>(*reached)].first : 0;
        const int b = stages[static_cast<size_t>(*next)].first;
        // The test of b > a keeps two equal thresholds from dividing by zero.
        const float share =
            b > a ? std::clamp(static_cast<float>(c - a) / static_cast<float>(b - a), 0.0f, 1.0f) : 1.0f;
        slider_TotalReward->SetNormalizedValue(p + share * (sliderValuePos[static_cast<size_t>(*next)] - p));
    } catch (const std::exception& error) {
        Log::Warning("The sign-in panel is only partly filled: {}", error.what());
    }
}
