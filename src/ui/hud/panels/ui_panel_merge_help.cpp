/*
 * Lists the kinds of object on the board that could merge and starts the automatic merge. Every
 * showing has MergeHelpPanelSystem survey the board first, then fills the cards and enables the
 * two buttons from that one result. The panel keeps no merge data of its own, so cards, buttons
 * and the check in MergeAll all read the system's dictionaries.
 */
#include "ui/hud/panels/ui_panel_merge_help.h"

#include "data/definitions/match_object_definition.h"
#include "engine/values/values.h"
#include "fx/components/component_overlay_drawn_object_icon.h"
#include "garden/objects/drawn_object.h"
#include "ui/hud/hud_parts.h"
#include "ui/hud/merge_help_panel_system.h"
#include "ui/hud/ui_panel_main_panel.h"

REGISTER_COMPONENT(UIPanel_MergeHelp);

namespace {

using Kind = MergeHelpPanelSystem::MapItemType;

// The order here is the order of the cards, and each term names the group on them.
constexpr std::array kKinds{std::pair{Kind::Building, "Hud/MergeHelp_Plants"},
                            std::pair{Kind::Resource, "Hud/MergeHelp_Resources"},
                            std::pair{Kind::Others, "Hud/MergeHelp_Others"}};

} // namespace

void UIPanel_MergeHelp::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("closeButton", closeButton);
    fields.Add("threesButton", threesButton);
    fields.Add("fivesButton", fivesButton);
    fields.Add("cards", m_cards);
    fields.Add("nothingLabel", m_nothingLabel);
}

void UIPanel_MergeHelp::OnInitUI() {
    closeButton->Clicked.Subscribe(this, &UIPanelBase::HideSelf);
    threesButton->Clicked.Subscribe(this, [this] { MergeAll(false); });
    fivesButton->Clicked.Subscribe(this, [this] { MergeAll(true); });
    UIPanelBase::OnInitUI();
}

Routine UIPanel_MergeHelp::OnShowUI() {
    MergeHelpPanelSystem& help = MergeHelpPanelSystem::Instance();
    // Must come first, as both the cards and the buttons are drawn from what the survey finds.
    help.RefreshMergeDic();
    ListMerges();
    threesButton->interactable = help.isHaveMerge3To1();
    fivesButton->interactable = help.isHaveMerge5To2();
    return UIPanelBase::OnShowUI();
}

// A card for each kind of object of which there are three or more, by group; a star marks those with five.
void UIPanel_MergeHelp::ListMerges() {
    // Cards from the last showing go first, or they would pile up with the new ones.
    for (const Ref<SceneObject>& card : m_cards->Children())
        Destroy(card);
    const MergeHelpPanelSystem& help = MergeHelpPanelSystem::Instance();
    for (const auto& [kind, term] : kKinds) {
        // A kind without an entry gets no cards.
        const std::vector<std::string>* names = help.merge_3Dic.Find(kind);
        if (!names)
            continue;
        // May be null when no object of the kind reaches five, hence the test before the star is
        // set. With three of one object and five of another, both get a card and only the second a
        // star.
        const std::vector<std::string>* fives = help.merge_5Dic.Find(kind);
        for (const std::string& name : *names) {
            const Ref<SceneObject> card = Instantiate("hud/merge_card", m_cards);
            card->SetName(name);
            const auto definition = MatchObjectDefinition::GetDefinition(name);
            hud::WriteName(card->Find("Name")->GetComponent<engine::Text>(), definition, name);
            hud::WriteTerm(card->Find("Group")->GetComponent<engine::Text>(), term);
            card->Find("Five")->SetActive(fives && engine::Contains(*fives, name));
            DrawnObject::CreateIcon_ForUIAsync(
                name, card->Find("Icon")->GetComponent<Component_Overlay_DrawnObjectIcon>(), false, true);
        }
    }
    // Threes alone decide this, since an object with five also counts among those with at least
    // three.
    m_nothingLabel->SetActive(!help.isHaveMerge3To1());
}

void UIPanel_MergeHelp::MergeAll(bool isMerge5) {
    MergeHelpPanelSystem& help = MergeHelpPanelSystem::Instance();
    // A merge already running is not started twice, and the size asked for must have been found by
    // the last survey.
    if (IsHiding || help.IsAutoMerging || !(isMerge5 ? help.isHaveMerge5To2() : help.isHaveMerge3To1()))
        return;
    // The block is set before the start, so that the unblocking at the end of the merge comes
    // after it, however soon that is. Without a main panel the merge still runs.
    if (const auto panel = hud::MainPanel())
        panel->SetBlockObj(true);
    help.StartAutoMerge(isMerge5);
}
