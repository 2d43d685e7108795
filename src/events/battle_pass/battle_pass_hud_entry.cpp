// The battle pass's button on the main panel: its progress, and the time left of its season while it is open.

#include "events/battle_pass/battle_pass_activity.h"
#include "events/battle_pass/battle_pass_system.h"
#include "events/battle_pass/competition_season.h"
#include "game/game.h"
#include "ui/framework/ui_global.h"
#include "ui/hud/hud_entry.h"
#include "ui/hud/hud_parts.h"

namespace {

class BattlePassHudEntry : public HudEntry {
public:
    void Describe(Fields& fields) override { fields.Add("seasonEnd", m_seasonEnd); }

    // The pass decides for itself whether its button shows.
    void ShowOrHide(bool mayShow) override {
        if (mayShow)
            BattlePassSystem::Instance().ShowOrHideSystem();
        else
            hud::Show(Object(), false);
    }

    void EverySecond() override {
        if (Game::InAHomeArea() && BattlePassActivity::Instance().IsOpen())
            hud::Write(m_seasonEnd, UIGlobal::GetFormatTime(CompetitionSeason::Instance().SeasonEndTime));
    }

    void Tap() override { BattlePassSystem::Instance().ClickBattlePassBtn(); }

private:
    Ref<engine::Text> m_seasonEnd;
};

} // namespace

REGISTER_HUD_ENTRY(BattlePassHudEntry, {.button = "btn_OpenBp", .tick = hud::Tick::WithIcons, .tickPlace = 10});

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
