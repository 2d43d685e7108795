/*
 * Finds the objects that could merge with this one, reserves them and marks them on screen. The
 * grid path clears the old partners, settles which definition to look for, and searches from the
 * target or current footprint; the off-grid path searches from the cell under the object and
 * carries over partners that are found again. Both collect into m_matchPartners and ask
 * EnoughMatchPartners whether the group is big enough. A partner is claimed through
 * TryClaimForMatch and must be given back through ReleaseMatchReservation, which is what clearing
 * the list does for partners that are not dying.
 */
#include "garden/objects/drawn_object.h"

#include "data/definitions/category_id.h"
#include "data/definitions/match_object_definition.h"
#include "data/definitions/match_recipe.h"
#include "game/game.h"
#include "garden/board/board.h"
#include "garden/board/cell.h"
#include "garden/board/fog_group_id.h"
#include "garden/board/meta_cell.h"
#include "garden/creatures/monster.h"
#include "garden/objects/object_anim.h"
#include "garden/objects/object_names.h"
#include "progress/tutorial/tutor_steps.h"
#include "progress/tutorial/ui_tutor_manager.h"
#include "settings/text/localization_components.h"
#include "ui/framework/toast.h"

namespace {

// Partner counts leave out the object that is asking, so two partners plus the owner make a merge
// of three, and four make one of five.
constexpr int kPartnersForThree = 2;
constexpr int kPartnersForFive = 4;

// The nest tutorial wants its eggs merged from the creature book.
bool IsHeldBackByTutorial(const DrawnObject& partner) {
    // Other prefabs leave before the tutorial manager is asked for. With no manager present
    // nothing is held back.
    if (partner.Definition->PrefabName != "GardenElf_008_Egg")
        return false;
    const auto tutor = UI_TutorManager::Instance();
    return tutor && tutor->IsInTutorName("tap_egg_nests") && tutor->IsInTutorType<UI_TutorMergeClick>();
}

// The universal egg stands in for eggs only, and the other wildcard for non-eggs only: over an egg
// the first compares true with true, the second true with false. Neither stands in for its own
// prefab.
bool CanWildcardStandInFor(const MatchObjectDefinition& wildcard, const MatchObjectDefinition& other) {
    const bool isForEggs = wildcard.PrefabName == object_names::kUniversalEgg;
    return other.Matchable() && other.PrefabName != wildcard.PrefabName && other.IsEgg == isForEggs;
}

// One that has meanwhile been destroyed keeps its state.
void Release(const Ref<DrawnObject>& partner) {
    if (partner && !partner->IsDying())
        partner->ReleaseMatchReservation();
}

} // namespace

bool DrawnObject::IsWildcard() const {
    return Definition->PrefabName == object_names::kUniversalEgg || Definition->PrefabName == object_names::kWildcard;
}

bool DrawnObject::CanMerge() const {
    // Definition has to be tested first, because IsWildcard dereferences it without a check. A
    // wildcard may merge even when its definition is not matchable.
    return Definition && (Definition->Matchable() || IsWildcard());
}

// The test runs one way: this object's recipe names the category and the other object has to carry
// it. Swapping the two objects can change the answer.
bool DrawnObject::IsValidInputCategoryMatch(const Ref<DrawnObject>& other) const {
    const auto& recipe = Definition->MatchRecipe_;
    return other && recipe && recipe->HasInputCategory() && other->Definition->HasCategory(recipe->m_inputCategory);
}

// Only the front partner is examined for the tutorial, wildcard and category rules; the rest add
// to the count. With three partners a normal merge passes, but one that waits for five is refused
// and may show the tip; a fourth partner lets it pass.
bool DrawnObject::EnoughMatchPartners(bool showTip) const {
    if (m_matchPartners.empty() || !m_matchPartners.front())
        return false;
    const DrawnObject& first = *m_matchPartners.front();
    if (IsHeldBackByTutorial(first))
        return false;

    const int count = engine::CountOf(m_matchPartners);
    const bool waitsForFive =
        Game::PreferDragonMerge5 && Game::InAHomeArea() && first.HasCategory(CategoryID::EggsandDragons);
    if (showTip && waitsForFive && count >= kPartnersForThree && count < kPartnersForFive)
        Toast::Instance().ShowTip("ScreenUI/Setting/MergePreference_PreferElves5Merge", InfoTextColorID::Red,
                                  TextTypeID::LocKey);
    // A list that starts with a wildcard is refused at any size.
    return !first.IsWildcard() && count >= (waitsForFive ? kPartnersForFive : kPartnersForThree);
}

void DrawnObject::CheckForMatchPartners() {
    // Leaving here keeps an existing partner list and its reservations as they were.
    if (!CanMerge() || WasUnlockedWithGems())
        return;
    // Old partners go back to Idle before the search, since TryClaimForMatch turns down an object
    // that is still in ReservedForMatch.
    ClearMatchPartners();
    CheckForMatchPartners_CellBased();
    if (EnoughMatchPartners(true))
        AddVisualsToPotentialMatchPartners();
    else
        ClearMatchPartners();
}

void DrawnObject::CheckForMatchPartners_CellBased() {
    // The target footprint wins over the occupied one, so during a move the partners are those of
    // the destination.
    const Footprint footprint = m_targetMetaCell ? m_targetMetaCell : m_metaCell;
    if (!footprint)
        return;
    // Without a definition the partner list stays empty, and CheckForMatchPartners then treats the
    // result as too few.
    if (const DefinitionRef wanted = DefinitionToSearchFor(*footprint))
        footprint->FindAvailableMatchesFor_Recursive(wanted, m_matchPartners, this);
}

// None when the object has to lie on a partner to merge, and does not.
DrawnObject::DefinitionRef DrawnObject::DefinitionToSearchFor(const MetaCell& footprint) const {
    // A chain reaction, at depth 1 or more, is excused from the overlap setting, but a wildcard
    // never is, as it takes its kind from what it lies on.
    const bool needsOverlap = IsWildcard() || (Game::CampMergeRequiresOverlapToInitiate && ChainReactionDepth < 1);
    if (!needsOverlap)
        return Definition;

    const DrawnObjects occupants = footprint.GetOccupants();
    DefinitionRef wanted = Definition;
    for (const Ref<DrawnObject>& occupant : occupants) {
        // Finding itself among the occupants means the object is resting there, not being laid
        // over a partner.
        if (occupant == this)
            return nullptr;
        // A wildcard adopts the definition of the occupant it can replace; with several such
        // occupants the last one decides. One unsuitable occupant rejects the whole footprint.
        if (IsWildcard() && CanWildcardStandInFor(*Definition, *occupant->Definition))
            wanted = occupant->Definition;
        else if (occupant->Definition != Definition && !IsValidInputCategoryMatch(occupant))
            return nullptr;
    }
    return occupants.empty() ? nullptr : wanted;
}

// Looks for the object's own definition without the overlap rule. On success the partners stay in
// m_matchPartners without visuals, and on failure they are released.
bool DrawnObject::CheckForEnoughMatchPartnersWithRespectToCell(const Footprint& cell) {
    ClearMatchPartners();
    cell->FindAvailableMatchesFor_Recursive(Definition, m_matchPartners, this);
    if (EnoughMatchPartners())
        return true;
    ClearMatchPartners();
    return false;
}

// Results go to the caller's list and m_matchPartners is left alone, so ClearMatchPartners will
// not tidy up after this search.
void DrawnObject::CheckForMatchPartnersInCell(const Footprint& cell, DrawnObjects& partners) {
    std::unordered_set<Ref<Cell>> visited;
    cell->FindAvailableMatchesFor_Recursive_NoReservation(Definition, partners, this, visited);
}

// Compares the old partner list with the new one. If A and B were partners and the search now
// finds B and C, A is released, B carries on, and C gets visuals, provided two partners are
// enough.
void DrawnObject::CheckForMatchPartners_OffGrid() {
    if (!Definition->Matchable() || (IsAMonster() && AsMonster()->Summoned()))
        return;
    if (ChainReactionDepth > 0 && !Game::CampAllowChainReactions)
        return;

    // Partners that are found again keep their animation running.
    const DrawnObjects previous = std::exchange(m_matchPartners, {});
    for (const Ref<DrawnObject>& partner : previous) {
        if (partner && !partner->IsDying())
            partner->SetStateForOffGridRematchTest();
    }
    CheckForMatchPartners_OffGridSubroutine();
    // Partners that dropped out are no longer in m_matchPartners, so clearing that list later
    // would not reach them.
    for (const Ref<DrawnObject>& partner : previous) {
        if (!engine::Contains(m_matchPartners, partner))
            Release(partner);
    }

    if (!EnoughMatchPartners()) {
        ClearMatchPartners();
        // ClearMatchPartners returns early when the new list is empty, which would leave the
        // owner's animation from the previous round running.
        if (!previous.empty())
            ObjectAnim::StopPotentialMatch_OnOwner(this);
        return;
    }
    for (const Ref<DrawnObject>& partner : m_matchPartners) {
        if (!engine::Contains(previous, partner))
            partner->AddVisualsAsAMatchPartner(this, nullptr);
    }
    ObjectAnim::PlayPotentialMatch_OnOwner(this);
}

void DrawnObject::CheckForMatchPartners_OffGridSubroutine() {
    const DrawnObjects& sameKind = DrawnObjectLists[Definition];
    // Two of a kind stop here and three go on, because a merge needs the owner and at least two
    // partners.
    if (engine::CountOf(sameKind) <= kPartnersForThree)
        return;
    // Match locations are refreshed before the search that follows.
    Board::Instance()->UpdateOffGridMatchLocations(sameKind);
    const Vector3 position = Object()->Position();
    const Ref<Cell> cell = Board::Instance()->GetCell(position.x, position.y);
    if (cell && !cell->Fogged())
        cell->FindAvailableMatchesFor_OffGrid(this, m_matchPartners, this);
}

bool DrawnObject::TryClaimForMatch(const Ref<DrawnObject>& requesterToIgnore) {
    if (requesterToIgnore == this)
        return false;
    // Finishing a nearly completed swoop comes before the state test, because an object still in
    // SwoopingToCell would fail it.
    if (_matchState == MatchStateID::SwoopingToCell && m_userDirectedOnGridSwoop &&
        SwoopToCell_IsCloseEnoughToForceComplete())
        SwoopToCell_ForceComplete();
    if (!IsIn({MatchStateID::Idle, MatchStateID::ReservedForMatchRecheck}))
        return false;
    if ((IsAMonster() && !AsMonster()->IsActive()) || WasUnlockedWithGems())
        return false;
    SetMatchState(MatchStateID::ReservedForMatch);
    RemoveHighlightWhite(true);
    return true;
}

// Sets Idle whatever the state was, which is why Release skips dying partners before calling this.
void DrawnObject::ReleaseMatchReservation() {
    RemoveHighlight();
    RemoveHighlightWhite(false);
    ObjectAnim::StopPotentialMatch(this);
    SetMatchState(MatchStateID::Idle);
}

void DrawnObject::ClearMatchPartners() {
    if (m_matchPartners.empty())
        return;
    // The member is emptied before the first release, so anything reached from a release already
    // sees no partners.
    std::ranges::for_each(std::exchange(m_matchPartners, {}), Release);
    ObjectAnim::StopPotentialMatch_OnOwner(this);
}

void DrawnObject::AddVisualsToPotentialMatchPartners() {
    // The target footprint is passed as it is, and it is null when the search fell back to
    // m_metaCell.
    for (const Ref<DrawnObject>& partner : m_matchPartners)
        partner->AddVisualsAsAMatchPartner(this, m_targetMetaCell);
    ObjectAnim::PlayPotentialMatch_OnOwner(this);
}

void DrawnObject::AddVisualsAsAMatchPartner(const Ref<DrawnObject>& master, const Footprint& masterTargetMetaCell) {
    HighlightGreen();
    ObjectAnim::PlayPotentialMatch(master, this, masterTargetMetaCell);
}
