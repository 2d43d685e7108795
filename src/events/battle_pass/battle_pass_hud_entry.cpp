// The battle pass's button on the main panel: its progress, and the time left of its season while it is open.

#include "events/battle_pass/battle_pass_hud_entry.h"

#include "events/battle_pass/battle_pass_activity.h"
#include "events/battle_pass/battle_pass_system.h"
#include "events/battle_pass/competition_season.h"
#include "fx/components/component_overlay_drawn_object_icon.h"
#include "game/game.h"
#include "ui/framework/countdown.h"
#include "ui/framework/ui_global.h"
#include "ui/hud/hud_parts.h"

void BattlePassHudEntry::Describe(Fields& fields) {
    fields.Add("seasonEnd", m_seasonEnd);
    fields.Add("battlePassDrawnObjectIcon", battlePassDrawnObjectIcon);
    fields.Add("slider_bp", slider_bp);
    fields.Add("battlePass_TaskContainer", battlePass_TaskContainer);
    fields.Add("lbl_battlePassProgress", lbl_battlePassProgress);
    fields.Add("battlePass_FinishContainer", battlePass_FinishContainer);
}

void BattlePassHudEntry::ShowOrHide(bool mayShow) {
    if (mayShow)
        BattlePassSystem::Instance().ShowOrHideSystem();
    else
        hud::Show(Object(), false);
}

// Claimable rewards take the place of the progress, with a full bar. The time left shows at once, not a second on;
// away from home it is written here alone, so that a game that starts in a level shows it too.
void BattlePassHudEntry::Refresh() {
    if (Game::InAHomeArea())
        EverySecond();
    else
        OnLanguageChanged();
    const BattlePassActivity& pass = BattlePassActivity::Instance();
    const bool rewardsWait = pass.CanReceiveCount() >= 1;
    hud::Show(battlePass_FinishContainer, rewardsWait);
    hud::Show(battlePass_TaskContainer, !rewardsWait);
    if (rewardsWait) {
        if (slider_bp)
            slider_bp->SetNormalizedValue(1);
        return;
    }
    hud::Write(lbl_battlePassProgress, pass.UITimesProgress());
    // The whole steps only; after the last level the divisor is -1 and the bar shows empty.
    const float ratio =
        static_cast<float>(pass.GetNextLevelDoneTimes()) / static_cast<float>(pass.GetNextLevelTotalTimes());
    if (slider_bp)
        slider_bp->SetNormalizedValue(std::clamp(ratio, 0.0f, 1.0f));
}

void BattlePassHudEntry::EverySecond() {
    if (Game::InAHomeArea() && BattlePassActivity::Instance().IsOpen())
        WriteTimeLeft();
}

void BattlePassHudEntry::OnLanguageChanged() {
    if (BattlePassActivity::Instance().IsOpen())
        WriteTimeLeft();
}

// A month that runs out while the game runs on keeps its pass, with its rewards still to claim, until the next load
// brings its last chance and the new month's: the button stays, at no time left.
void BattlePassHudEntry::WriteTimeLeft() {
    const int left = std::max(CompetitionSeason::Instance().SecondsLeft(), 0);
    countdown::WriteLeft(m_seasonEnd, engine::TimeSpan::FromSeconds(left), countdown::Form::Short);
}

void BattlePassHudEntry::Tap() {
    BattlePassSystem::Instance().ClickBattlePassBtn();
}

REGISTER_HUD_ENTRY(BattlePassHudEntry,
                   {.button = BattlePassHudEntry::kButton, .tick = hud::Tick::WithIcons, .tickPlace = 10});

// Lets the battle pass's icon bring its label up to date at the right moment of an animation.
class UI_MainPanel_BattleIconTween : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Add("label", m_label);
        fields.Handler("SetProgressLabel", this, &UI_MainPanel_BattleIconTween::SetProgressLabel);
    }

    void SetProgressLabel() { hud::Write(m_label, BattlePassActivity::Instance().UITimesProgress()); }

private:
    Ref<engine::Text> m_label;
};
REGISTER_COMPONENT(UI_MainPanel_BattleIconTween);
