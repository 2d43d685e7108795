/*
 * Fills the notices from the data object each was opened with. The panels bind their template
 * fields in Describe, write their content in OnShowUI before handing over to the base class, and
 * the two card album panels run the opener's callback as they hide. Both content panels also cope
 * with missing data.
 */
#include "progress/daily/event_notice_panels.h"

#include "data/definitions/match_object_definition.h"
#include "events/cards/collect_card_system.h"
#include "fx/components/component_overlay_drawn_object_icon.h"
#include "garden/objects/drawn_object.h"
#include "settings/text/script_localization.h"
#include "ui/framework/ui_global.h"
#include "ui/hud/hud_parts.h"

REGISTER_COMPONENT(UIPanel_ActivityTaskFinish);
REGISTER_COMPONENT(UIPanel_Activity_EventCountDown);
REGISTER_COMPONENT(UIPanel_CollectCard_Ended);
REGISTER_COMPONENT(UIPanel_CollectCard_Help);

namespace {

// A creature, an egg, or something that holds eggs.
bool IsShownAsFinish(const MatchObjectDefinition& definition) {
    return definition.IsAMonsterDef() || definition.IsEgg || definition.HasCategory(CategoryID::EggChests) ||
           definition.HasCategory(CategoryID::NestVaults) || definition.HasCategory(CategoryID::Nests);
}

} // namespace

// --- The finished task ---

void UIPanel_ActivityTaskFinish::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("drawnObjectIcon", drawnObjectIcon);
    fields.Add("tmp_Name", tmp_Name);
    fields.Add("tmp_Level", tmp_Level);
}

Routine UIPanel_ActivityTaskFinish::OnShowUI() {
    size_t slot = 0;
    if (const auto data = DataAs<UIPanelData_ActivityTaskFinish>()) {
        // Walks the rewards from the back and stops at three names. If only the first and third of
        // three rewards qualify, the third takes slot 0 and the first slot 1, while slot 2 keeps
        // the name it already holds, at first the default from the header.
        for (auto item = data->totalReward.rbegin(); item != data->totalReward.rend() && slot < prefabName.size();
             ++item) {
            const std::string name = item->ShowPrefabName();
            const auto definition = MatchObjectDefinition::GetDefinition(name);
            if (definition && IsShownAsFinish(*definition))
                prefabName[slot++] = name;
        }
    }
    // Bounded by the icons as well as the names, so a template with fewer icons shows fewer. The
    // name and level texts are read with at(), which throws if there are fewer of them than icons
    // shown.
    for (size_t i = 0; i < prefabName.size() && i < drawnObjectIcon.size(); ++i) {
        DrawnObject::CreateIcon_ForUI(prefabName[i], drawnObjectIcon[i], false);
        const auto definition = MatchObjectDefinition::GetDefinition(prefabName[i]);
        hud::WriteName(tmp_Name.at(i), definition);
        // Written in either case: an object without a definition or with a visible level below 1
        // gets an empty wording, which replaces whatever the label held.
        hud::Write(tmp_Level.at(i),
                   definition && definition->VisibleLevel >= 1
                       ? Wording::Format("Script/ObjectLevelLabel_WithNumber", std::to_string(definition->VisibleLevel))
                       : Wording());
    }
    co_await UIPanelBase::OnShowUI();
}

// --- The countdown notice ---

void UIPanel_Activity_EventCountDown::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("btn_Close", btn_Close);
    fields.Add("btn_Okey", btn_Okey);
}

void UIPanel_Activity_EventCountDown::OnInitUI() {
    UIPanelBase::OnInitUI();
    // The buttons are subscribed at the first initialisation only; a repeated OnInitUI would
    // otherwise add a second handler to each click.
    if (std::exchange(m_setUp, true))
        return;
    for (const Ref<engine::Button>& button : {btn_Close, btn_Okey}) {
        // Either button may be missing from the template, and the other still closes the panel.
        if (button)
            button->Clicked.Subscribe(this, &UIPanel_Activity_EventCountDown::HideSelf);
    }
}

// --- The card album's notices ---

UIPanel_CollectCard_HelpData::UIPanel_CollectCard_HelpData(std::function<void()> onClose)
    : UIPanelDataBase("UIPanel_CollectCard_Help_" + CollectCardSystem::Instance().curSeason),
      closeAction(std::move(onClose)) {}

void UIPanel_CollectCard_Ended::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("seasonNameText", seasonNameText);
    fields.Add("statsCardsText", statsCardsText);
    fields.Add("statsGroupsText", statsGroupsText);
}

Routine UIPanel_CollectCard_Ended::OnShowUI() {
    const auto data = DataAs<UIPanel_CollectCard_EndedData>();
    // Without data the season name stays as the template has it, and the tally is asked for with
    // an empty season.
    if (data)
        hud::WriteTerm(seasonNameText, "Obj/Name/" + data->oldSeason);
    // The season that ended, not the one about to begin.
    const auto tally = CollectCardSystem::Instance().EndedSeasonTally(data ? data->oldSeason : std::string());
    // Owned first, then the total: 12 of 60 cards reads "12/60". The groups below follow the same
    // order.
    statsCardsText->SetText(fmt::format("{0}/{1}", tally.ownedCards, tally.cards));
    statsGroupsText->SetText(fmt::format("{0}/{1}", tally.completeGroups, tally.groups));
    co_await UIPanelBase::OnShowUI();
}

Routine UIPanel_CollectCard_Ended::OnHideUI() {
    // An empty std::function throws when called, hence the test. The callback runs before the base
    // class starts to hide the panel, so it must not count on the panel being gone.
    if (const auto data = DataAs<UIPanel_CollectCard_EndedData>(); data && data->closeAction)
        data->closeAction();
    co_await UIPanelBase::OnHideUI();
}

void UIPanel_CollectCard_Help::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
}

// Follows the same order as the season notice: the opener's callback first, then the base class's
// hiding.
Routine UIPanel_CollectCard_Help::OnHideUI() {
    if (const auto data = DataAs<UIPanel_CollectCard_HelpData>(); data && data->closeAction)
        data->closeAction();
    co_await UIPanelBase::OnHideUI();
}
