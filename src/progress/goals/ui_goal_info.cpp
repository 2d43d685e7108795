/*
 * Fills the goal card from a goal and answers the taps on it. Fill hides and places the card, then
 * sets its texts, rewards, skip offer and stamp, and leaves the showing to its caller. SkipQuest
 * finds the open goal through the slot number that CommonUISystem holds, tests it again, charges
 * the gems and completes it. The other two taps are handed to the in-level event handler.
 */
#include "data/definitions/match_object_definition.h"
#include "economy/currencies.h"
#include "fx/components/component_overlay_drawn_object_icon.h"
#include "game/game.h"
#include "game/levels/level_data.h"
#include "garden/objects/drawn_object.h"
#include "progress/goals/goal.h"
#include "progress/goals/goal_manager.h"
#include "progress/goals/goal_widgets.h"
#include "services/analytics/econ_types.h"
#include "services/config/app_config.h"
#include "settings/text/script_localization.h"
#include "ui/hud/common_ui_system.h"
#include "ui/hud/in_level_ui_event_handler.h"

REGISTER_COMPONENT(UI_GoalInfo);

namespace {

constexpr std::array<Vector3, 3> kPlaceBySlot{{{100, 151, 0}, {100, 4.5f, 0}, {100, -135.5f, 0}}};

std::string TitleOf(int slot, const Goal& goal) {
    using Script = ScriptLocalization::Script;
    // Outside a home area goals are numbered by slot, so slot 0 is titled 1. At home the number is
    // the goal's place in its chain.
    if (!Game::InAHomeArea())
        return fmt::format("{} {}", Script::Goal_QuestTitle(), slot + 1);
    // Any chain other than A and B falls through to the flourish title.
    const std::string chain = goal.ChainID == GoalChainID::A   ? Script::Goal_CreationTitle()
                              : goal.ChainID == GoalChainID::B ? Script::Goal_ActionTitle()
                                                               : Script::Goal_FlourishTitle();
    return fmt::format("{} {}", chain, goal.ChainQuestNumber);
}

void ShowIcon(const Ref<Component_Overlay_DrawnObjectIcon>& icon, const std::string& name, bool anchorToBottom) {
    // Refilling the card with the same object keeps the picture it has and starts no new
    // asynchronous load.
    if (icon->PrefabNameOfDrawnObject() != name)
        DrawnObject::CreateIcon_ForUIAsync(name, icon, anchorToBottom, /*removeParticleSystems=*/true);
}

// A reward that is no board object shows `otherwise`, and no picture.
void ShowReward(const std::string& name, const Ref<engine::Text>& label,
                const Ref<Component_Overlay_DrawnObjectIcon>& icon, const std::string& otherwise) {
    const auto definition = MatchObjectDefinition::GetDefinition(name);
    // The icon is hidden when the name has no definition. The old picture may stay loaded behind
    // it, which lets ShowIcon reuse it if that object comes up again.
    icon->Object()->SetActive(static_cast<bool>(definition));
    label->SetText(definition ? definition->Name() + " " + definition->GetVisibleLevelTextShortParenthetical()
                              : otherwise);
    if (definition)
        ShowIcon(icon, name, true);
}

} // namespace

void UI_GoalInfo::Describe(Fields& fields) {
    fields.Add("panel", Universal_Goals_InfoPanel);
    fields.Add("completeStamp", Universal_Goals_CompleteStamp);
    fields.Add("nextGoalButton", Universal_Goals_NextGoalButton);
    fields.Add("iconContainer", GoalIcon_Container);
    fields.Add("icon", GoalIcon_DrawnObject);
    fields.Add("title", Universal_Goals_GoalTitle);
    fields.Add("count", Universal_Goals_ObjectiveCount);
    fields.Add("text", Universal_Goals_GoalText);
    fields.Add("textWide", Universal_Goals_GoalTextWide);
    fields.Add("help", Universal_Goals_HelpText);
    fields.Add("skipPanel", SkipQuestPanel);
    fields.Add("skipCost", SkipQuestCostLabel);
    fields.Add("reward", rewardContainerV1GO);
    fields.Add("rewardName", rewardV1_ItemName);
    fields.Add("rewardIcon", rewardV1_Icon);
    fields.Add("eventRewards", rewardContainerV2GO);
    fields.Add("eventRewardName1", rewardV2_ItemName1);
    fields.Add("eventRewardIcon1", rewardV2_Icon1);
    fields.Add("eventRewardName2", rewardV2_ItemName2);
    fields.Add("eventRewardIcon2", rewardV2_Icon2);
    fields.Handler("SkipQuest", this, &UI_GoalInfo::SkipQuest);
    fields.Handler("OnNextQuestClick", this, &UI_GoalInfo::OnNextQuestClick);
    fields.Handler("GoalInfoPanelClicked", this, &UI_GoalInfo::GoalInfoPanelClicked);
}

void UI_GoalInfo::Fill(int slot, const Goal& goal) {
    Universal_Goals_InfoPanel->SetActive(false);
    // Slots run from 0 to 2; at() throws for any other.
    Universal_Goals_InfoPanel->SetLocalPosition(kPlaceBySlot.at(slot));
    FillTexts(slot, goal);
    FillRewards(goal);

    // A completed goal loses the offer even if it could be paid for.
    const bool canSkip = goal.CanPayToSkip() && !goal.m_completed;
    SkipQuestPanel->SetActive(canSkip);
    SkipQuestCostLabel->SetText(std::to_string(goal.SkipCostGems));
    // The reward's name gives up room to the skip panel: 200 wide beside it, 366 without it.
    rewardV1_ItemName->GetRectTransform()->SetWidth(canSkip ? 200 : 366);

    Universal_Goals_CompleteStamp->SetActive(goal.m_completed);
    // The button needs another uncompleted goal in the same chain. The level is read only for a
    // completed goal, and must exist then.
    Universal_Goals_NextGoalButton->SetActive(goal.m_completed &&
                                              Game::CurrentLevelData()->HasUncompletedGoals(goal.ChainID));
    GoalIcon_Container->SetActive(goal.HasIcon());
    if (goal.HasIcon())
        ShowIcon(GoalIcon_DrawnObject, goal.IconPrefabName, false);
}

void UI_GoalInfo::FillTexts(int slot, const Goal& goal) const {
    Universal_Goals_GoalTitle->SetText(TitleOf(slot, goal));
    Universal_Goals_HelpText->SetText(goal.HelpText());

    // One of the two labels is active at a time. An open goal to be done once takes the wide one;
    // a counted or completed goal takes the other.
    const bool wide = goal.TimesToComplete == 1 && !goal.m_completed;
    Universal_Goals_GoalTextWide->Object()->SetActive(wide);
    Universal_Goals_GoalText->Object()->SetActive(!wide);
    (wide ? Universal_Goals_GoalTextWide : Universal_Goals_GoalText)
        ->SetText(goal.Text() + (Fernhollow::Config::displayGoalId ? "(" + goal.LocalID + ")" : ""));

    // An untouched goal to be done once reads "0 / 1". An open goal to be done 5 times uses its
    // own count label, and changes to plain numbers when it completes.
    const bool exact = goal.TimesToComplete < 2 || goal.m_completed;
    Universal_Goals_ObjectiveCount->SetText(exact ? fmt::format("{} / {}", goal.TimesDoneSoFar, goal.TimesToComplete)
                                                  : goal.CountLabelText());
    Universal_Goals_ObjectiveCount->Object()->SetActive(true);
}

void UI_GoalInfo::FillRewards(const Goal& goal) const {
    const bool atHome = Game::InAHomeArea();
    // At most one reward container shows; in an area that is neither a home nor this type of
    // event, both are hidden.
    const bool inEvent = !atHome && Game::InAnEventArea_Type1_ResourceCollection();
    rewardContainerV1GO->SetActive(atHome);
    rewardContainerV2GO->SetActive(inEvent);
    if (atHome)
        ShowReward(goal.GetNormalRewardPrefab(), rewardV1_ItemName, rewardV1_Icon, "-");
    if (!inEvent)
        return;
    const std::vector<RewardPack> packs = goal.GetReward().Rewards;
    // The size tests keep the indexing in range. With a single pack, the second place gets an
    // empty name and an empty fallback text.
    ShowReward(packs.empty() ? "" : packs[0].Name(), rewardV2_ItemName1, rewardV2_Icon1, "");
    ShowReward(packs.size() < 2 ? "" : packs[1].Name(), rewardV2_ItemName2, rewardV2_Icon2, "");
}

void UI_GoalInfo::SkipQuest() {
    const int slot = CommonUISystem::Instance()->m_activeGoalInfoPanel;
    // The slot number is shared state and may point at no goal, so it is checked before it indexes
    // the list.
    if (!GoalManager::VerifyGoalIndex(slot))
        return;
    // The card keeps its button for a moment after the goal has been reached.
    const Shared<Goal> goal = GoalManager::StarGoals()[slot];
    // Testing both again keeps a late tap from charging gems for a completed goal.
    if (goal->m_completed || !goal->CanPayToSkip())
        return;
    // Too few gems ends the skip here, before anything is charged and with the goal unchanged.
    if (!Currencies::CanAfford(CurrencyID::Premium, goal->SkipCostGems)) {
        Currencies::ShowNotEnoughPremiumCurrency();
        return;
    }
    Currencies::Charge(CurrencyID::Premium, goal->SkipCostGems, EnumEconSpendType::SKIP_GOAL);
    goal->Skip();
}

void UI_GoalInfo::OnNextQuestClick() {
    // Without a handler the tap does nothing.
    if (const auto hub = InLevel_UIEventHandler::Instance())
        hub->OnNextQuestClick();
}

void UI_GoalInfo::GoalInfoPanelClicked() {
    if (const auto hub = InLevel_UIEventHandler::Instance())
        hub->GoalInfoPanelClicked();
}
