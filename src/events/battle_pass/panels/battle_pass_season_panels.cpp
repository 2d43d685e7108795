/*
 * Runs two pop-ups of the pass: one announces the new season, the other closes a finished one.
 * Each first reports its showing to BattlePassActivity, then fills its widgets and only then lets
 * the base class show it. The preview also listens to the one-second timer from the end of its
 * show until its hide begins, and hands over to the main pass panel through the callback of its
 * own hide. The completion panel has no timer; it works out three prefab names and looks up a
 * picture, a name and a level for each.
 */
#include "events/battle_pass/panels/battle_pass_season_panels.h"

#include "data/definitions/match_object_definition.h"
#include "economy/rewards/reward_item.h"
#include "engine/values/format.h"
#include "events/battle_pass/battle_pass_activity.h"
#include "events/battle_pass/battle_pass_system.h"
#include "events/battle_pass/competition_season.h"
#include "events/battle_pass/panels/ui_panel_battle_pass.h"
#include "fx/components/component_overlay_drawn_object_icon.h"
#include "garden/objects/drawn_object.h"
#include "platform/time/timer_system.h"
#include "settings/text/script_localization.h"
#include "ui/framework/countdown.h"
#include "ui/framework/ui_global.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/hud_parts.h"

using hud::Write;

REGISTER_COMPONENT(UIPanel_BattlePassPreview);
REGISTER_COMPONENT(UIPanel_BattlePassFinish);

// --- The preview ---

void UIPanel_BattlePassPreview::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("tmp_Title", tmp_Title);
    fields.Add("tmp_Desc", tmp_Desc);
    fields.Add("btn_Enter", btn_Enter);
    fields.Add("drawnObjectIcon", drawnObjectIcon);
    fields.Add("tmp_CountDown", tmp_CountDown);
    fields.Handler("HideUI", this, &UIPanel_BattlePassPreview::HideUI);
}

void UIPanel_BattlePassPreview::OnInitUI() {
    UIPanelBase::OnInitUI();
    for (const Ref<engine::Button>& button : {_maskCloseBtn, btn_Enter}) {
        if (!button)
            continue;
        // Whatever was bound to the button before is dropped, so a tap runs this class's HideUI
        // alone, the one that goes on to open the pass.
        button->Clicked.Clear();
        button->Clicked.Subscribe(this, &UIPanel_BattlePassPreview::HideUI);
    }
}

Routine UIPanel_BattlePassPreview::OnShowUI() {
    // This runs before the first co_await, so it is done even if the wait for the icon below is
    // cut short.
    BattlePassActivity::Instance().ShowBattlePassPreviewFinish();
    // The season being announced is the one of the server's month.
    const int month = TimerSystem::ServerUtcNow().Month();
    // The month goes into the term as a plain number, so March reads
    // "OtherSystem/BattlePass/Season3/Name". Each month needs its own pair of terms.
    hud::WriteTerm(tmp_Title, engine::Format("OtherSystem/BattlePass/Season{0}/Name", month));
    hud::WriteTerm(tmp_Desc, engine::Format("OtherSystem/BattlePass/Season{0}/Describe", month));
    co_await DrawnObject::CreateIcon_ForUIAsync(BattlePassSystem::Instance().GetPreviewMonsterPrefab(), drawnObjectIcon,
                                                false);
    // Written once by hand, since the subscription below starts only after the show and its first
    // tick can be up to a second later.
    UpdateSecond();
    co_await UIPanelBase::OnShowUI();
    TimerSystem::OnUpdatePerSecond.Subscribe(this, &UIPanel_BattlePassPreview::UpdateSecond);
}

// The season is open from the show on, so its button comes to the main panel however the preview is left.
Routine UIPanel_BattlePassPreview::OnHideUI() {
    // Taken off before the first wait of the hide, so no tick writes to the label while the panel
    // goes.
    TimerSystem::OnUpdatePerSecond.Unsubscribe(this, &UIPanel_BattlePassPreview::UpdateSecond);
    BattlePassSystem::Instance().ShowOrHideSystem();
    co_await UIPanelBase::OnHideUI();
}

void UIPanel_BattlePassPreview::UpdateSecond() {
    if (!tmp_CountDown)
        return;
    countdown::WriteLeft(tmp_CountDown, engine::TimeSpan::FromSeconds(CompetitionSeason::Instance().SecondsLeft()));
}

void UIPanel_BattlePassPreview::HideUI() {
    // The close button, the enter button and the back key all end up here; a second one during the
    // hide would otherwise ask for the pass again.
    if (IsHiding)
        return;
    // The track's icons are read while this one goes.
    UIPanel_BattlePass::ReadIconsAhead();
    // The callback captures nothing, so it does not depend on this panel still existing when it is
    // called.
    UISystem::Instance().HideUI(Ref<UIBase>(this), {}, [] { UIPanel_BattlePass::OpenPass(); });
}

// --- The completion ---

void UIPanel_BattlePassFinish::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("drawnObjectIcon", drawnObjectIcon);
    fields.Add("tmp_Name", tmp_Name);
    fields.Add("tmp_Level", tmp_Level);
}

Routine UIPanel_BattlePassFinish::OnShowUI() {
    BattlePassActivity::Instance().SetBattlePassFinishShow();
    RefreshUI();
    co_await UIPanelBase::OnShowUI();
}

void UIPanel_BattlePassFinish::RefreshUI() {
    // With 30 free rewards the loop below reads entries 27, 28 and 29. With fewer than three it
    // does not run, and the names already in m_names stay; a null entry likewise keeps the name in
    // its place.
    const std::vector<Shared<RewardItem>> frees = BattlePassActivity::Instance().GetRewardNormals();
    // The last three levels' free rewards.
    for (std::size_t i = 0; i < m_names.size() && frees.size() >= m_names.size(); ++i) {
        if (const Shared<RewardItem>& reward = frees[frees.size() - m_names.size() + i])
            m_names[i] = UIGlobal::GetGiftRewardShowPrefabName(reward->PrefabName());
    }
    // The three widget lists are filled separately and may be shorter than m_names, so each is
    // checked on its own before it is indexed.
    for (std::size_t i = 0; i < m_names.size(); ++i) {
        if (i < drawnObjectIcon.size())
            DrawnObject::CreateIcon_ForUI(m_names[i], drawnObjectIcon[i], false);
        Shared<MatchObjectDefinition> definition;
        const bool known = MatchObjectDefinition::TryGetValue(m_names[i], definition) && definition;
        // Without a definition, or with a level below 1, the text is empty, which clears the label
        // instead of leaving an old level in it.
        const std::string level = known && definition->VisibleLevel >= 1
                                      ? engine::Format(ScriptLocalization::Get("Script/ObjectLevelLabel_WithNumber"),
                                                       definition->VisibleLevel)
                                      : std::string();
        if (i < tmp_Name.size())
            hud::WriteName(tmp_Name[i], known ? definition : nullptr);
        if (i < tmp_Level.size())
            Write(tmp_Level[i], level);
    }
}
