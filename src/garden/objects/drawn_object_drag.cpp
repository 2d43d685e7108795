/*
 * Follows an object through a drag and settles where it comes to rest. Each new target goes
 * through Retarget, which clears the old previews and has PreviewTarget show what a drop would do,
 * while OnDrag adds feedback for drop targets. The push list only tracks neighbours shown as
 * pushed; the occupants really move in TryOccupyTargetMetaCellByPushingOccupants. A drop that
 * cannot stand goes through InvalidPlacementDrop, which tries room beside the obstacle, then the
 * object's own place or room near it, and last a loot orb.
 */
#include "garden/objects/drawn_object.h"

#include "core/globals/globals.h"
#include "data/definitions/match_object_definition.h"
#include "engine/render/sprite.h"
#include "game/game.h"
#include "garden/board/board.h"
#include "garden/board/cell.h"
#include "garden/board/fog_group_id.h"
#include "garden/board/meta_cell.h"
#include "garden/objects/component_drag_momentum.h"
#include "garden/objects/made_ahead.h"
#include "garden/objects/object_anim.h"
#include "garden/objects/object_names.h"
#include "services/analytics/level_utils.h"
#include "settings/audio/audio_manager.h"
#include "settings/device/vibrate_system.h"

namespace {

// In seconds, so OnDrag does its work at most about ten times a second.
constexpr float kDragStepInterval = 0.1f;
constexpr int kFallBackRadius = 2;

} // namespace

void DrawnObject::StartingDrag() {
    Extras().m_displaced = false;
    RecordDragOrigin();
    VibrateSystem::PlaySoft();
}

// isHaveCellEmpty marks that an origin is on record: it is set here, cleared on the drop and
// tested in OnDrag. An object without cells records the footprint centred on where it is now.
void DrawnObject::RecordDragOrigin() {
    Extra& extra = Extras();
    extra.isHaveCellEmpty = true;
    extra.lastCell = m_metaCell ? m_metaCell : Board::Instance()->GetMetaCell_CenteredOn(X(), Y(), this);
}

void DrawnObject::OnDrag(Vector2 dragDelta) {
    float& lastDragTime = Extras()._lastDragTime;
    // A delta that arrives too early is dropped, not added to the next one, so the momentum sees
    // only some of the movement.
    if (Time::Now() - lastDragTime < kDragStepInterval)
        return;
    lastDragTime = Time::Now();
    if (m_dragMomentum)
        m_dragMomentum->OnDrag(dragDelta);
    if (!RequiresCellPlacement())
        CheckForMatchPartners_OffGrid();
    // The flag is down after a drop, so a drag that goes on without StartingDrag records its
    // origin here.
    if (!Extras().isHaveCellEmpty && m_metaCell)
        RecordDragOrigin();
    // With enough partners the drop will be a match, so no other drop target is looked for.
    if (EnoughMatchPartners())
        return;

    const Ref<DrawnObject> target = GetDropTarget();
    if (!target || !UpdateDragTargetFeedback(target))
        HideDropTargetHighlightAndInfo();
}

void DrawnObject::PlayerDroppedFromDrag(const Footprint&) {
    Extras().isHaveCellEmpty = false;
    ++LevelUtils::Stats().movesCount;
    if (m_dragMomentum)
        m_dragMomentum->DragReleased();
    HideDropTargetHighlightAndInfo();
    // A full storehouse hands back a new egg, so this one is gone either way.
    if (CheckForElfHouse() || _matchState == MatchStateID::Death)
        return;

    const Board& board = *Board::Instance();
    // Bounds are tested before the target, so an object dropped outside is brought back whether it
    // has a target or not. One off the grid is measured against the wider bounds, unless its
    // definition lets it lie far out.
    if (RequiresCellPlacement() && !board.InBounds_WorldSpace(Position2D(), true)) {
        SetMatchState(MatchStateID::SwoopingToCell);
        m_userDirectedOnGridSwoop = true;
    } else if (!RequiresCellPlacement() && !Definition->CanDropFarOutOfBounds &&
               !board.InWideBounds_WorldSpace(RootPosition())) {
        Globals::SwoopDropToFreeMetaCell(this);
    } else if (m_targetMetaCell) {
        SetMatchState(MatchStateID::SwoopingToCell);
    }
    CheckForDropOnMonsterActionTarget(true);
}

void DrawnObject::UpdateDragOrClickTargetCell(Footprint newTargetCell, bool createGreenArrowFeedback, bool,
                                              bool forceOccupyNewTargetImmediately) {
    Retarget(std::move(newTargetCell), createGreenArrowFeedback, forceOccupyNewTargetImmediately, true);
}

// Differs from UpdateDragOrClickTargetCell only in not starting the swoop, since the object is
// still held. The unnamed flag has no effect in either.
void DrawnObject::UpdateDragOnClickTargetCellWhenDragging(Footprint newTargetCell, bool createGreenArrowFeedback, bool,
                                                          bool forceOccupyNewTargetImmediately) {
    Retarget(std::move(newTargetCell), createGreenArrowFeedback, forceOccupyNewTargetImmediately, false);
}

void DrawnObject::Retarget(Footprint newTargetCell, bool showGreenArrow, bool forceOccupy, bool startSwoop) {
    // No new target ends the pushing, but m_targetMetaCell keeps its value.
    if (!newTargetCell) {
        ClearCurrentPushList();
        return;
    }
    const Footprint oldTarget = m_targetMetaCell;
    // forceOccupy counts only where there already was a target; it then goes on even if the target
    // is the same. Otherwise an unchanged target returns early, so the previews are not rebuilt at
    // each step.
    if (oldTarget && forceOccupy)
        OccupyMetaCell(newTargetCell);
    else if (newTargetCell->Equals(oldTarget))
        return;

    // Moving back onto its own cells, the object reuses the footprint it holds instead of an equal
    // copy.
    m_targetMetaCell = newTargetCell->Equals(m_metaCell) ? m_metaCell : newTargetCell;
    ClearPreviews(oldTarget);
    if (startSwoop)
        SetMatchState(MatchStateID::SwoopingToCell);
    PreviewTarget(showGreenArrow);
}

void DrawnObject::ClearPreviews(const Footprint& oldTarget) {
    RemoveGreenArrow();
    if (oldTarget)
        oldTarget->UnhighlightAnyRedCells();
    ClearMatchPartners();
}

// Shows what a drop would do: take the place, merge into it, push its occupants aside, or be refused.
void DrawnObject::PreviewTarget(bool showGreenArrow) {
    const Footprint target = m_targetMetaCell;
    if (TryOccupyTargetCell()) {
        CheckForMatchPartners();
        if (showGreenArrow)
            AddGreenArrow(target->Center);
        ClearCurrentPushList();
        return;
    }

    const bool canOverlap = target->CanBeOverlapOccupiedBy(this);
    const bool canPush = target->OccupantsCanBePushedOutAndOccupiedBy(this);
    // EnoughMatchPartners reads the partners gathered here, so the search must come before the
    // test below.
    if (canOverlap || canPush)
        CheckForMatchPartners();
    // A merge goes before a push. Where overlap is allowed but partners are too few, the occupants
    // are pushed if they can be, and otherwise the cells turn red.
    if (canOverlap && EnoughMatchPartners()) {
        // A wildcard merges into what its partners merge into, which its own reading on the finger's coming down
        // could not know; the drop shows it at once.
        if (IsWildcard() && m_matchPartners.front())
            ReadAheadWhatItMakes(*m_matchPartners.front());
        OccupyMetaCell(target, true);
        ClearCurrentPushList();
    } else if (canPush) {
        UpdatePushListForNewTargetMetaCell();
    } else {
        target->HighlightRed_AnyObstructingCells(this);
        ClearCurrentPushList();
    }
}

void DrawnObject::UpdateDragToFreeOffGrid(const Footprint& originMetaCell) {
    if (_matchState != MatchStateID::PostSwoopStillSelected)
        return;
    const Footprint oldTarget = m_targetMetaCell;
    // A null origin leaves the target as it is; the previews are cleared either way.
    if (originMetaCell)
        m_targetMetaCell = originMetaCell;
    ClearPreviews(oldTarget);
    ClearCurrentPushList();
}

void DrawnObject::UpdatePushListForNewTargetMetaCell() {
    DrawnObjects occupants = m_targetMetaCell->GetOccupants();
    std::erase(occupants, this);
    if (occupants.empty()) {
        ClearCurrentPushList();
        return;
    }
    // Runs backwards because each removal shifts what follows: taking index 1 out of three entries
    // moves the last one to 1, and that one has been checked already.
    for (int i = engine::CountOf(Extras().m_pushList) - 1; i >= 0; --i) {
        if (!engine::Contains(occupants, m_extra->m_pushList[i]))
            RemoveFromPushList(i);
    }
    // Such a wildcard is about to merge, so no further neighbours are pushed.
    if (IsWildcard() && EnoughMatchPartners())
        return;

    bool isOverStorehouse = false;
    for (const Ref<DrawnObject>& occupant : occupants) {
        // The egg can be stored there, so the storehouse is not pushed away; the egg is drawn
        // above it instead.
        if (IsStorableEgg() && occupant->GetPrefabName() == object_names::kStorehouse)
            isOverStorehouse = true;
        else if (!engine::Contains(Extras().m_pushList, occupant))
            AddToPushList(occupant, m_targetMetaCell);
    }
    SetRaisedOverStorehouse(isOverStorehouse);
}

// Adding starts the animation and RemoveFromPushList stops it. Changing the list directly would
// leave a neighbour stuck in its pushed pose.
void DrawnObject::AddToPushList(const Ref<DrawnObject>& newPushedObj, const Footprint& pushZone) {
    Extras().m_pushList.push_back(newPushedObj);
    ObjectAnim::PlayPushed(newPushedObj, pushZone);
}

void DrawnObject::RemoveFromPushList(int atIndex) {
    DrawnObjects& pushList = Extras().m_pushList;
    const Ref<DrawnObject> pushed = pushList.at(atIndex);
    engine::RemoveAt(pushList, atIndex);
    ObjectAnim::StopPushed(pushed);
}

void DrawnObject::ClearCurrentPushList() {
    if (!m_extra)
        return;
    while (!m_extra->m_pushList.empty())
        RemoveFromPushList(engine::CountOf(m_extra->m_pushList) - 1);
    SetRaisedOverStorehouse(false);
}

void DrawnObject::SetRaisedOverStorehouse(bool raised) {
    // Acts only on a change, which keeps the steps in balance: an order of 5 goes to 6 and back to
    // 5. Repeated calls would otherwise let it drift.
    if (std::exchange(Extras().isInHigherOrder, raised) == raised)
        return;
    for (const auto& sprite : GetComponentsInChildren<engine::Sprite>())
        sprite->SetSortingOrder(sprite->GetSortingOrder() + (raised ? 1 : -1));
}

bool DrawnObject::TryOccupyTargetMetaCellByPushingOccupants() {
    const Footprint target = m_targetMetaCell;
    if (!target || !target->OccupantsCanBePushedOutAndOccupiedBy(this))
        return false;
    DrawnObjects pushed = target->GetOccupants();
    std::erase(pushed, this);
    // Everyone leaves before the target is taken, and new places are sought only afterwards, so no
    // occupant can settle back into the cells this object needs.
    for (const Ref<DrawnObject>& occupant : pushed)
        occupant->VacateMetaCell();
    // The target is not null here, so Retarget honours the forced occupation instead of returning
    // early on an unchanged target.
    UpdateDragOrClickTargetCell(target, false, false, true);
    for (const Ref<DrawnObject>& occupant : pushed)
        occupant->ForcePushHomelessObjectToNewLocationOrOrb(target);
    return true;
}

void DrawnObject::TryOccupyTargetMetaCellByPushingOccupants_OtherwiseInvalidPlacementDrop() {
    if (!TryOccupyTargetMetaCellByPushingOccupants())
        InvalidPlacementDrop();
}

// A free place beside what the object was dropped on, when that is nearer to it than where the object came from.
DrawnObject::Footprint DrawnObject::FindRoomBesideObstacle() const {
    const Board& board = *Board::Instance();
    const Vector3 position = Object()->Position();
    const Ref<Cell> cell = board.GetCell(position.x, position.y);
    // A fogged cell does not count as an obstacle, so no room is looked for beside it.
    const Footprint obstacle = cell && cell->Occupied() && !cell->Fogged() ? cell->Occupant()->m_metaCell : nullptr;
    if (!obstacle)
        return nullptr;

    const bool inPuzzle = Game::InAnEventArea_Type2_ScorePuzzle();
    const Footprint room = board.GetEmptyMetaCellNear(
        obstacle, false, inPuzzle ? -1 : kFallBackRadius, Definition->WidthInTiles, Definition->HeightInTiles,
        CellProximitySearchTypeID::PreferCloser, CellAdjacencySearchTypeID::PreferAdjacent, false, !inPuzzle);
    // In the score puzzle any room will do, without the radius of 2. Elsewhere it must lie fewer
    // cell rings from the obstacle than the object's own place, if it has one.
    const bool isBetter = room && (inPuzzle || !m_metaCell || room->IsCloserToInCellRingCount(*m_metaCell, *obstacle));
    return isBetter ? room : nullptr;
}

void DrawnObject::InvalidPlacementDrop() {
    Footprint place = FindRoomBesideObstacle();
    if (!place) {
        AudioManager::Instance()->PlayAt(AudioManager::SFX_InvalidPlacement, Object());
        // A place where the object merely overlaps another is not its own to return to, so room is
        // sought nearby.
        const bool hasOwnPlace = m_metaCell && !m_metaCell->IsOverlapObject(this);
        place = hasOwnPlace ? m_metaCell : FindRoomNear(m_metaCell ? m_metaCell : m_targetMetaCell);
    }
    if (!place) {
        MoveIntoLootOrb();
        return;
    }
    UpdateDragOrClickTargetCell(place);
    // Set again here because Retarget returns before the swoop when the target has not changed.
    SetMatchState(MatchStateID::SwoopingToCell);
}

bool DrawnObject::TrySwapObjectWith_OrMatchOverlap(const Ref<DrawnObject>& obj) {
    const auto canSwap = [](const DrawnObject& one) {
        return one.m_metaCell && one.RequiresCellPlacement() && one.IsInADraggableState();
    };
    if (!obj || obj == this || !canSwap(*this) || !canSwap(*obj))
        return false;
    // Two of a kind that can match are merged by overlap rather than swapped. This too counts as
    // success.
    if (obj->Definition == Definition && obj->m_metaCell->CanBeOverlapOccupiedBy(this) &&
        CheckForEnoughMatchPartnersWithRespectToCell(obj->m_metaCell)) {
        UpdateDragOrClickTargetCell(obj->m_metaCell, true);
        return true;
    }
    return SwapMetaCellsWith(obj);
}

bool DrawnObject::SwapMetaCellsWith(const Ref<DrawnObject>& obj) {
    if (obj == this)
        return false;
    const Footprint mine = m_metaCell;
    const Footprint theirs = obj->m_metaCell;
    // Both leave first, or each would stand in the other's way during the search.
    VacateMetaCell();
    obj->VacateMetaCell();

    const Footprint room = FindRoomNear(theirs, 0);
    // Both objects take back their old cells, so a failed swap leaves the occupation as it was.
    if (!room) {
        OccupyMetaCell(mine);
        obj->OccupyMetaCell(theirs);
        return false;
    }
    UpdateDragOrClickTargetCell(room, true, true, true);
    // Comes after this object has settled. The other is given the vacated place to aim for, but
    // may end up elsewhere or in an orb if it does not fit; the swap still counts as done.
    obj->ForcePushHomelessObjectToNewLocationOrOrb(mine);
    return true;
}
