/*
 * Moves a drawn object about the board and keeps its cell claim, depth and scale in step. The root
 * is what travels, while an inner part carries animation offsets, so drawn and root positions can
 * differ. GlideTo supplies the step and the arrival test for swoops to cells, swoops off the grid
 * and partners collapsing in a merge. A swoop to a cell ends in SwoopToCell_ForceComplete, which
 * claims the cell, settles the object and may start a merge. OccupyMetaCell and VacateMetaCell
 * keep m_metaCell and the cell's own record of its occupant in agreement.
 */
#include "garden/objects/drawn_object.h"

#include "core/globals/globals.h"
#include "data/definitions/match_object_definition.h"
#include "data/loot/loot_orb.h"
#include "data/taps/on_tap_behavior_definition.h"
#include "engine/render/renderer.h"
#include "fx/tween/game_tween.h"
#include "garden/board/board.h"
#include "garden/board/cell.h"
#include "garden/board/fog/cloud_dungeon.h"
#include "garden/board/fog_group_id.h"
#include "garden/board/meta_cell.h"
#include "garden/objects/object_anim.h"

namespace {

constexpr float kOffGridRatioPer60thSecond = 0.125f;
constexpr float kOffGridTolerance = 0.01f;

} // namespace

Vector2 DrawnObject::DrawnObjectPosition2D() const {
    return Position2D() +
           (m_localPositionAnimTarget ? Vector2(m_localPositionAnimTarget->LocalPosition()) : Vector2(0));
}

// During an off-grid swoop this gives the goal, so callers get the place where the object will
// rest and not a point on its way.
Vector2 DrawnObject::OffGridRestingPoint() const {
    return _matchState == MatchStateID::SwoopingToOffGridLocation ? m_offGridSwoopTarget : Position2D();
}

// Without a renderer the box has no size and sits at the root.
Bounds DrawnObject::RendererBounds() const {
    const Ref<engine::Renderer> renderer = Renderer();
    return renderer ? renderer->WorldBounds() : Bounds{RootPosition(), Vector3(0)};
}

bool DrawnObject::Intersects(const Ref<DrawnObject>& target) const {
    return RendererBounds().Intersects(target->RendererBounds());
}

void DrawnObject::SetRootPosition(float x, float y, float z) {
    if (m_root)
        m_root->SetPosition(Globals::InfinityAndNaNCheck(Vector3(x, y, z)));
}

// Reverses DrawnObjectPosition2D: to be drawn at (5, 3) with an animation offset of (0, 1), the
// root goes to (5, 2).
void DrawnObject::SetDrawnPosition(Vector2 pos) {
    SetRootPosition(pos - Vector2(m_localPositionAnimTarget->LocalPosition()));
}

void DrawnObject::MoveRootPosition(Vector2 movementVector) {
    if (m_root)
        m_root->Translate({movementVector, 0});
}

// The vector gives the direction alone; its length does not change the distance covered.
void DrawnObject::MoveRootPositionAtSpeedInDirection(Vector2 movementVector, float speed) {
    MoveRootPosition(engine::Normalized(movementVector) * (Time::Delta() * speed));
}

void DrawnObject::MoveRootTowardAtSpeed(Vector2 destination, float speed) {
    MoveRootPositionAtSpeedInDirection(destination - Position2D(), speed);
}

// Covers a share of the remaining way per call, but no faster than maxSpeed. With 10 units to go,
// a ratio of 0.5 and a delta of 0.1 seconds, the step of 5 means a speed of 50; a maxSpeed of 20
// scales it by 0.4 to 2 units.
void DrawnObject::MoveRootToward_WithRubberBand(Vector2 destination, float ratioOfDistanceToCoverPerFrame,
                                                float maxSpeed) {
    const Vector2 way = destination - Position2D();
    Vector2 step = way * ratioOfDistanceToCoverPerFrame;
    const float speed = std::abs(engine::Length(way) - engine::Length(way - step)) / Time::Delta();
    if (speed > maxSpeed)
        step *= maxSpeed / speed;
    MoveRootPosition(step);
}

// Plans a step without taking it. The ratio is meant for a sixtieth of a second and is scaled by
// the real delta: 0.125 covers an eighth of the way in that time and a quarter in a thirtieth.
// Steps that are a share of the way keep shrinking, so the tolerance is needed to call the
// arrival, and the caller does the finishing.
DrawnObject::Glide DrawnObject::GlideTo(Vector2 target, float ratioPer60thSecond, float tolerance) const {
    const Vector2 way = target - Position2D();
    const Vector2 step = way * (ratioPer60thSecond * Time::Delta() * 60);
    return {step, engine::Length(step) + tolerance >= engine::Length(way)};
}

void DrawnObject::Update_SwoopToCell() {
    if (!m_targetMetaCell) {
        ObjectAnim::PlayHitBoundary(this);
        return;
    }
    const float ratio = EnoughMatchPartners() ? k_MatchSwoopDistanceRatioToCoverPer60thSecond
                                              : k_SwoopDistanceRatioToCoverPer60thSecond;
    const Glide glide = GlideTo(m_targetMetaCell->Center, ratio, k_SwoopDistanceTolerance);
    if (glide.arrives)
        SwoopToCell_ForceComplete();
    else
        MoveRootPosition(glide.step);
}

bool DrawnObject::SwoopToCell_IsCloseEnoughToForceComplete() const {
    return m_targetMetaCell &&
           engine::Distance(Position2D(), m_targetMetaCell->Center) <= k_SwoopForceCompleteTolerance;
}

void DrawnObject::SwoopToCell_ForceComplete() {
    if (!m_targetMetaCell)
        return;
    // Copied first, because the steps below can clear or replace m_targetMetaCell, while the root
    // is placed at the end.
    const Vector2 center = m_targetMetaCell->Center;
    // Free room is tried first. Sharing an occupied cell is allowed just when a merge is due, and
    // AbortMatch separates the two if that merge fails.
    const bool hasPlace = TryOccupyTargetCell() || (EnoughMatchPartners() && TryOverlapOccupyTargetCell());
    // A selected object may claim its place but does not settle, so it opens no keyhole and starts
    // no merge here.
    if (m_selected)
        SetMatchState(MatchStateID::PostSwoopStillSelected);
    else if (hasPlace)
        SettleInFootprint();
    else
        TryOccupyTargetMetaCellByPushingOccupants_OtherwiseInvalidPlacementDrop();
    SetRootPosition(center);
    // Forced, because an object that has gone Idle can count as at rest, and UpdateZ would then
    // keep its old depth.
    UpdateZ(true);
    m_userDirectedOnGridSwoop = false;
}

// Needs the cell to be claimed already, as the keyhole test looks at the cell that the object
// holds.
void DrawnObject::SettleInFootprint() {
    SetMatchState(MatchStateID::Idle);
    const Ref<Cell> anchor = m_metaCell ? m_metaCell->Anchor() : nullptr;
    if (anchor && anchor->IsKeyhole)
        CloudDungeon::UnlockCloudDungeon(anchor->KeyedFogGroupId);
    // A piece pushed aside sought its partners as it took its new place, while the one that pushed it was still on its
    // way and could not be claimed: it looks again as it lands, by the same rule, so three that touch merge.
    if (m_extra && std::exchange(m_extra->m_displaced, false) && m_matchPartners.empty())
        CheckForMatchPartners();
    TryActivateMatch();
}

void DrawnObject::SwoopOffGridTo(float newWorldX, float newWorldY, bool showGreenArrow, bool userDirected) {
    SetMatchState(MatchStateID::SwoopingToOffGridLocation);
    m_offGridSwoopTarget = {newWorldX, newWorldY};
    NoteSavedChange();
    m_userDirectedOffGridSwoop = userDirected;
    if (showGreenArrow)
        AddGreenArrow(m_offGridSwoopTarget);
}

// The speed multiplies the glide ratio for this swoop, and arrival sets it back to 1. The move is
// not user directed, so it starts no merge on arrival.
void DrawnObject::SwoopOffGridTo(Vector2 newWorldPos, int speed) {
    SwoopOffGridTo(newWorldPos.x, newWorldPos.y, false, false);
    swoopMoveSpeed = static_cast<float>(speed);
}

void DrawnObject::Update_SwoopToOffGridLocation() {
    // At speed 1 and 60 updates a second an update covers an eighth of the way, and the swoop ends
    // with about 0.0114 units left, where 0.0114 / 8 + 0.01 reaches the whole rest. At speed 8 the
    // first such update arrives.
    const Glide glide = GlideTo(m_offGridSwoopTarget, kOffGridRatioPer60thSecond * swoopMoveSpeed, kOffGridTolerance);
    if (!glide.arrives) {
        MoveRootPosition(glide.step);
        return;
    }
    SetRootPosition(m_offGridSwoopTarget);
    swoopMoveSpeed = 1;
    SetMatchState(MatchStateID::Idle);
    // A move by the player may start a merge or act on a monster. The flag is read again below, so
    // it is cleared last.
    if (m_userDirectedOffGridSwoop) {
        CheckForMatchPartners_OffGrid();
        TryActivateMatch();
    }
    if (m_userDirectedOffGridSwoop)
        CheckForDropOnMonsterActionTarget(true);
    m_userDirectedOffGridSwoop = false;
}

void DrawnObject::MoveOffGridObjInBoundsIfNeeded() {
    const Board& board = *Board::Instance();
    // The point borrows the z of the bounds' centre, so x and y alone decide.
    if (RequiresCellPlacement() || board.m_bounds.Contains({Position2D(), board.m_bounds.center.z}))
        return;
    SetRootPosition(board.GetRandomPointInBounds());
}

// The cell is taken by value because callers pass m_targetMetaCell itself, which VacateMetaCell
// may clear before the new claim is written.
void DrawnObject::OccupyMetaCell(Footprint newMetaCell, bool useOverlappingSlot) {
    if (!newMetaCell || !RequiresCellPlacement())
        return;
    // An object that already holds the whole footprint just updates its target, and no saved
    // change is noted.
    if (newMetaCell->IsFullyOccupiedBy(this)) {
        m_targetMetaCell = newMetaCell;
        return;
    }
    VacateMetaCell();
    m_metaCell = m_targetMetaCell = newMetaCell;
    NoteSavedChange();
    if (useOverlappingSlot)
        newMetaCell->SetOverlapOccupant(this);
    else
        newMetaCell->SetOccupant(this);
}

bool DrawnObject::TryOccupyTargetCell() {
    if (!m_targetMetaCell || !m_targetMetaCell->CanBeOccupiedBy(this))
        return false;
    OccupyMetaCell(m_targetMetaCell);
    return true;
}

bool DrawnObject::TryOverlapOccupyTargetCell() {
    if (!m_targetMetaCell || !m_targetMetaCell->CanBeOverlapOccupiedBy(this))
        return false;
    OccupyMetaCell(m_targetMetaCell, true);
    return true;
}

void DrawnObject::VacateMetaCell() {
    if (!m_metaCell)
        return;
    // A target elsewhere is kept, so an object that leaves its cell for another one does not lose
    // its goal.
    if (m_metaCell->Equals(m_targetMetaCell))
        m_targetMetaCell = nullptr;
    Footprint(m_metaCell)->Vacate(this);
    m_metaCell = nullptr;
    NoteSavedChange();
}

// Searches for empty room of the object's own size. The result can be empty, and the callers here
// then turn to a loot orb.
DrawnObject::Footprint DrawnObject::FindRoomNear(const Footprint& around, int searchRadius) const {
    return Board::Instance()->GetEmptyMetaCellNear(around, true, searchRadius, Definition->WidthInTiles,
                                                   Definition->HeightInTiles, CellProximitySearchTypeID::PreferCloser,
                                                   CellAdjacencySearchTypeID::PreferAdjacent, false, true);
}

void DrawnObject::ForcePushHomelessObjectToNewLocationOrOrb(Footprint nearCell) {
    VacateMetaCell();
    if (const Footprint room = FindRoomNear(nearCell)) {
        UpdateDragOrClickTargetCell(room, false, true, true);
        // SettleInFootprint reads and clears this on landing, where it calls for another search
        // for partners.
        Extras().m_displaced = true;
    } else
        MoveIntoLootOrb();
}

// The orb is made from the live object, so it has to come before the destruction.
void DrawnObject::MoveIntoLootOrb() {
    LootOrb::CreateFromInstance(this);
    DestroyDrawnObject();
}

// Depth follows the height on the board: y 4 with a ZPush of -0.5 gives 3.5. A carried object
// takes the y of its topmost ancestor instead, so it sorts with its carrier and not by its own
// height.
float DrawnObject::GetProperZDepth() const {
    if (!m_root || IsLoot() || !Definition)
        return 0;
    if (_matchState == MatchStateID::BeingCarried)
        return m_root->Parent() ? m_root->Root()->Position().y : 0;
    return Y() + Definition->ZPush;
}

void DrawnObject::UpdateZ(bool forceUpdate) {
    if (IsFogArea)
        return;
    // Idle objects that are neither selected nor beings count as at rest even if they have moved,
    // so code that places one must force the update.
    const bool isAtRest = Position2D() == Vector2(LastPosition) || (Idle() && !m_selected && !IsABeing());
    if (forceUpdate || ForceUpdateZ || !isAtRest)
        SetRootPosition(X(), Y(), GetProperZDepth());
}

void DrawnObject::SetSortLayer(engine::SortingLayer setLayerID) {
    if (sortGroup)
        sortGroup->sortingLayer = setLayerID;
    else if (Renderer())
        Renderer()->SetSortingLayer(setLayerID);
}

// Compares with the resting scale, so an object shrunk by taps or harvests still counts as
// unchanged. The dot product of the two rotations allows a difference of about 0.16 degrees.
bool DrawnObject::AtOriginalLocalTransform() const {
    if (!m_localPositionAnimTarget)
        return true;
    return engine::Approximately(m_localPositionAnimTarget->LocalPosition(), m_originalPosition) &&
           engine::Approximately(Object()->LocalScale(), m_restingScale) &&
           glm::dot(Object()->LocalRotation(), m_originalRotation) > 0.999999f;
}

// Shuts out zero, negative and extreme scales, with which the object would vanish, flip or fill
// the view.
bool DrawnObject::HasRestingScaleInRange() const {
    constexpr RangeF kSane{1e-5f, 1e4f};
    return kSane.Contains(m_restingScale.x) && kSane.Contains(m_restingScale.y) && kSane.Contains(m_restingScale.z);
}

void DrawnObject::RestoreLocalScale() {
    if (HasRestingScaleInRange())
        Object()->SetLocalScale(m_restingScale);
}

// A resting scale out of range stops the whole restore, so position and rotation stay as they are
// too.
void DrawnObject::RestoreLocalPositionScaleRotation() {
    if (!HasRestingScaleInRange())
        return;
    RestoreLocalScale();
    RestoreLocalRotation();
    if (m_localPositionAnimTarget)
        m_localPositionAnimTarget->SetLocalPosition(m_originalPosition);
}

void DrawnObject::SetLocalScaleToXOnLargestSide(float largestSideTargetSize) {
    Globals::SetLocalScaleToXOnLargestSide(Object(), largestSideTargetSize);
}

void DrawnObject::RefreshShrinkScaleFromTapOrHarvest() {
    // Leaves the remembered charge count alone, so a change made while the object is carried is
    // picked up by a later call.
    if (_matchState == MatchStateID::BeingCarried || IsOnlyAPicture())
        return;
    // Harvest and tap charges share one scale: 3 of 4 harvests and 1 of 4 taps left make 4 of 8, a
    // share of 0.5.
    int left = 0;
    int total = 0;
    if (Definition->ShrinkWithHarvest && m_startingHarvestCharges > 0) {
        left += m_harvestChargesLeft;
        total += m_startingHarvestCharges;
    }
    if (Definition->TapBehavior && Definition->TapBehavior->ShrinkOnTap && m_startingTaps > 0) {
        left += m_tapsLeft;
        total += m_startingTaps;
    }
    // A zero total is tested first, which also keeps the division below valid. An unchanged count
    // returns, so the easing is not started again for nothing.
    if (total == 0 || left == std::exchange(m_lastHarvestTapChargeTotalForShrink, left))
        return;

    const float share = static_cast<float>(left) / static_cast<float>(total);
    const float factor = engine::LerpUnclamped(k_MIN_SHRINK_SCALE_FROM_TAP_AND_HARVEST, 1.0f, share);
    // Scaled from the original and not from the current size, so repeated shrinking does not
    // compound. The z scale is left as it was.
    m_restingScale = m_originalScale * Vector3(factor, factor, 1);
    GameTween::EaseBackToOriginalScale(this);
}
