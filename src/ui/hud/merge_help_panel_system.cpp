/*
 * Finds objects on the board that can merge and merges them in bulk. The live objects are sorted
 * by chain into three groups, and each group is cut into runs of one prefab long enough for a
 * merge of three or five. RefreshMergeDic only records the prefab names of those runs, while
 * StartAutoMerge hands the runs to Merge, which starts one merge at a time with a pause after
 * each. The groups are shared state that RunsOf reads as it finds them, so RefreshGroupMapItems
 * has to come first.
 */
#include "ui/hud/merge_help_panel_system.h"

#include "data/definitions/match_object_definition.h"
#include "data/definitions/match_recipe.h"
#include "engine/values/values.h"
#include "game/game.h"
#include "garden/board/input/master_object_mover.h"
#include "garden/objects/drawn_object.h"
#include "settings/text/script_localization.h"
#include "ui/dialogs/common_popups.h"
#include "ui/framework/pictures_ahead.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/hud_parts.h"
#include "ui/hud/ui_panel_main_panel.h"

namespace {

using Kind = MergeHelpPanelSystem::MapItemType;

// These are matched whole against a definition's m_locKey_Chain. A chain in neither this list nor
// the next counts as Others, so a changed key moves its chain there without any error.
const std::vector<std::string> ResourceGroupData{"Obj/Chain/Magic Currency", "Obj/Chain/Stone Bricks",
                                                 "Obj/Chain/Dragon Gems", "Obj/Chain/Life Orbs"};
const std::vector<std::string> BuildingGroupData{
    "Obj/Chain/Dragon Trees", "Obj/Chain/Midas Trees",   "Obj/Chain/Fruit Trees",
    "Obj/Chain/Grass",        "Obj/Chain/Life Flowers",  "Obj/Chain/Bushes",
    "Obj/Chain/Hills",        "Obj/Chain/Living Stones", "Obj/Chain/Water"};
// The order in which automatic merging works through the groups.
constexpr std::array Mergetypes{Kind::Building, Kind::Resource, Kind::Others};
constexpr float kSecondsBetweenMerges = 0.2f;
constexpr int kLastUniversalEgg = 5;
constexpr auto kNotice = "UIPanel_CommonPopupSmall";

bool TakesPart(const MatchObjectDefinition& def) {
    // The limit is inclusive: the universal egg at position 5 takes part, the one at position 6
    // does not. Eggs of other chains never do.
    const bool isEarlyUniversalEgg =
        def.m_locKey_Chain == "Obj/Chain/Universal Eggs" && def.ChainPosition <= kLastUniversalEgg;
    return def.Matchable() && (!def.IsEgg || isEarlyUniversalEgg);
}

bool TakesPart(const Ref<DrawnObject>& obj, Kind kind) {
    if (!obj || obj->Dead())
        return false;
    // Only resources already merging are dropped here. In the other groups such an object can
    // still enter a run, and MergeNext checks its leader's state for that reason. Monsters are
    // kept out of Others alone.
    if (kind == Kind::Resource)
        return obj->State() != MatchStateID::Matching;
    return kind == Kind::Building || !obj->IsAMonster();
}

Kind KindOf(const std::string& chain) {
    if (engine::Contains(ResourceGroupData, chain))
        return Kind::Resource;
    return engine::Contains(BuildingGroupData, chain) ? Kind::Building : Kind::Others;
}

bool CanJoin(const Ref<DrawnObject>& obj) {
    return obj && obj->Verify() && obj->IsInASelectableState(true);
}

void ShowNotice(std::string_view bodyTerm) {
    UISystem::Instance().ShowUI(MakeShared<UIPanelData_CommonPopupSmall>(
        Wording::Term("Dialogs/Settings_OpenTipsButton"), Wording::Term(std::string(bodyTerm))));
}

void UnblockHud() {
    if (const auto panel = hud::MainPanel())
        panel->SetBlockObj(false);
}

// Holds chain reactions off for as long as it lives.
class MergingScope {
public:
    explicit MergingScope(bool& isMerging) : m_isMerging(isMerging) { m_isMerging = true; }
    MergingScope(const MergingScope&) = delete;
    MergingScope& operator=(const MergingScope&) = delete;

    ~MergingScope() {
        // The earlier value is put back, not simply true, so chain reactions that were off before
        // the merging stay off. As a destructor, this also runs if the coroutine is destroyed
        // halfway.
        Game::CampAllowChainReactions = m_allowedChains;
        m_isMerging = false;
        UnblockHud();
    }

private:
    bool& m_isMerging;
    // Saves the old setting and switches it off in one step, before the constructor's body runs.
    bool m_allowedChains = std::exchange(Game::CampAllowChainReactions, false);
};

} // namespace

MergeHelpPanelSystem::ByChain& MergeHelpPanelSystem::GroupOf(MapItemType kind) {
    if (kind == Kind::Building)
        return BuildingGroup;
    return kind == Kind::Resource ? ResourceGroup : OthersGroup;
}

void MergeHelpPanelSystem::RefreshGroupMapItems() {
    BuildingGroup = ResourceGroup = OthersGroup = {};
    for (const auto& [def, objects] : DrawnObject::DrawnObjectLists) {
        if (!TakesPart(*def))
            continue;
        const Kind kind = KindOf(def->m_locKey_Chain);
        for (const Ref<DrawnObject>& obj : objects) {
            // The list for a chain is made with its first fitting object, so a chain without any
            // has no entry. Objects of one definition go in one after another, which GroupList
            // relies on.
            if (TakesPart(obj, kind))
                GroupOf(kind).GetOrAdd(def->m_locKey_Chain).push_back(obj);
        }
    }
}

MergeHelpPanelSystem::ObjectLists MergeHelpPanelSystem::GroupList(const ObjectLists& list0, int leastAmount) {
    ObjectLists runs;
    for (const Objects& list : list0) {
        for (auto first = list.begin(); first != list.end();) {
            // Only neighbours are compared: A A A B B with a least amount of 3 gives one run of A,
            // and B is dropped. The first object always matches its own name, so the end lies past
            // it and the loop moves on.
            const auto end = std::find_if(first, list.end(), [name = (*first)->GetPrefabName()](const auto& obj) {
                return obj->GetPrefabName() != name;
            });
            if (end - first >= leastAmount)
                runs.emplace_back(first, end);
            first = end;
        }
    }
    return runs;
}

MergeHelpPanelSystem::ObjectLists MergeHelpPanelSystem::RunsOf(MapItemType kind, int leastAmount) {
    ObjectLists chains;
    for (const auto& [chain, objects] : GroupOf(kind))
        chains.push_back(objects);
    return GroupList(chains, leastAmount);
}

void MergeHelpPanelSystem::RefreshMergeDic() {
    merge_3Dic = merge_5Dic = {};
    RefreshGroupMapItems();
    for (const Kind kind : {Kind::Resource, Kind::Building, Kind::Others}) {
        // A run of five or more also passes the test for three, so its name is recorded in both.
        for (const Objects& run : RunsOf(kind, 5))
            merge_5Dic.GetOrAdd(kind).push_back(run.front()->GetPrefabName());
        for (const Objects& run : RunsOf(kind, 3))
            merge_3Dic.GetOrAdd(kind).push_back(run.front()->GetPrefabName());
    }
}

void MergeHelpPanelSystem::StartAutoMerge(bool isMerge5) {
    if (IsAutoMerging)
        return;
    UISystem::Instance().CloseAllUI();
    MasterObjectMover::Instance().DeselectActiveObject(false);
    RefreshGroupMapItems();

    const int mergeCount = isMerge5 ? 5 : 3;
    ObjectLists runs;
    for (const Kind kind : Mergetypes)
        std::ranges::move(RunsOf(kind, mergeCount), std::back_inserter(runs));
    Merge(std::move(runs), mergeCount);
}

Task<> MergeHelpPanelSystem::Merge(ObjectLists list0, int mergeCount) {
    // No MergingScope exists yet on this path, so the HUD has to be unblocked by hand. No closing
    // notice is shown either.
    if (list0.empty()) {
        UnblockHud();
        co_return;
    }
    // What each run merges into shows in the frame of its merge, which comes a beat after the one before; and what
    // those merge into in turn, as they may merge again with those already on the board.
    const auto madeFrom = [](const Shared<MatchObjectDefinition>& definition) -> Shared<MatchObjectDefinition> {
        const Shared<MatchRecipe> recipe = definition ? definition->MatchRecipe_ : nullptr;
        return recipe ? MatchObjectDefinition::GetDefinition(recipe->m_defaultOutput.GetOutputName()) : nullptr;
    };
    for (const Objects& run : list0) {
        if (const auto made = run.empty() || !run.front() ? nullptr : madeFrom(run.front()->Definition)) {
            pictures_ahead::ReadNamedBy(made->PrefabName);
            if (const auto next = madeFrom(made))
                pictures_ahead::ReadNamedBy(next->PrefabName);
        }
    }
    {
        // The inner block ends the scope before the closing notice, so by then the flag is down,
        // the chain setting restored and the HUD unblocked.
        const MergingScope scope(IsAutoMerging);
        for (Objects& run : list0) {
            // The number of merges is fixed before the first one: 11 objects at 5 each allow 2 and
            // leave 1 over. MergeNext shortens the run as it goes, and its first false gives up
            // the rest of that run.
            for (int left = engine::CountOf(run) / mergeCount; left > 0 && MergeNext(run, mergeCount); --left)
                co_await WaitSeconds(kSecondsBetweenMerges);
        }
    }
    UISystem::Instance().HideUI(kNotice);
    ShowNotice("Obj/Name/Puzzle_pieces/tip5");
}

// Starts one merge, led by the first of the run. False when there are too few left for it.
bool MergeHelpPanelSystem::MergeNext(Objects& run, int mergeCount) {
    // Time passes between merges, so a leader found earlier may be gone or already merging by now.
    // The reference is copied because the run's own entry is erased below.
    const Ref<DrawnObject> leader = run.empty() ? nullptr : run.front();
    if (!leader || leader->State() == MatchStateID::Matching)
        return false;
    std::erase(run, leader);

    Objects partners;
    // Partners come from the board's current list for this definition, not from the run, so
    // objects that arrived since the search can join. For a merge of five, the leader needs four.
    for (const Ref<DrawnObject>& obj : DrawnObject::DrawnObjectLists[leader->Definition]) {
        if (obj != leader && engine::CountOf(partners) < mergeCount - 1 && CanJoin(obj))
            partners.push_back(obj);
    }
    if (engine::CountOf(partners) < mergeCount - 1)
        return false;
    // Partners leave the run so that none of them is picked to lead a later merge. This must come
    // before the list is moved away below.
    std::erase_if(run, [&](const auto& obj) { return engine::Contains(partners, obj); });
    leader->SetMatchPartners(std::move(partners));
    leader->TryActivateMatch();
    return true;
}

void MergeHelpPanelSystem::TryClick_WhenAutoMerging() {
    // While a notice is still up, further taps add no second one.
    if (!UISystem::Instance().TryGetUI(kNotice))
        ShowNotice("自动合成中");
}
