/*
 * Moves a creature and keeps track of what step it is on. A caller sets a target or a state, then
 * runs the matching update once a frame; the update moves the creature and advances the state on
 * arrival. SetToIdle ends whatever was going on, and wandering borrows the state and timer of
 * carrying. Places drawn at random pass through OpenLandBeside or OpenLandToward, which move them
 * onto open land where they can.
 */
#include "garden/creatures/being.h"

#include "core/globals/globals.h"
#include "fx/components/component_projectile_launcher.h"
#include "fx/components/component_rotates_with_movement.h"
#include "game/game.h"
#include "garden/board/board.h"
#include "garden/board/cell.h"
#include "garden/buffs/buff_improve_manager.h"
#include "garden/creatures/creature_definitions.h"

using engine::Distance;

Shared<BeingDefinition> Being::BeingDef() const {
    return Definition.As<BeingDefinition>();
}

// Being matched spoils a target only if its harvest can run out; other targets stay good in those
// states.
bool Being::BadActionTarget() const {
    if (!m_actionTarget)
        return true;
    const MatchStateID state = m_actionTarget->State();
    return m_actionTarget->Definition->HarvestIsExhaustible() &&
           (state == MatchStateID::Matching || state == MatchStateID::ReservedForMatch);
}

bool Being::IsOverDeadTile() const {
    const Ref<Cell> cell = Board::Instance()->GetCell(X(), Y());
    return cell && cell->Dead();
}

void Being::EnableFlipController() {
    if (FlipController)
        FlipController->Enabled = true;
}

void Being::DisableFlipController() {
    if (FlipController)
        FlipController->Enabled = false;
}

// A null or unverified target is ignored and leaves the former one in place; ClearFlipTarget is
// the way to remove it.
void Being::SetFlipTarget(const Ref<DrawnObject>& target) {
    if (FlipController && target && target->Verify())
        FlipController->FlipTarget = target;
}

void Being::ClearFlipTarget() {
    if (FlipController)
        FlipController->FlipTarget = nullptr;
}

// Clears targets and steps but not m_carryObject, so code that gives up the item has to empty that
// itself.
void Being::SetToIdle() {
    m_targetCell = nullptr;
    m_actionTarget = nullptr;
    m_metaCellToTravelTo = nullptr;
    BeingSubState_UseObjectState = UseStep::NONE;
    BeingSubState_DropItemState = DropStep::NONE;
    BeingSubState_InteractingWithCellState = CellStep::NONE;
    BeingSubstate_InBattleState = BattleStep::NONE;
    m_idleTimer.Reset();
    DetachProgressBar();
}

// SetToIdle has to come first, since it sets the drop state to NONE. It also restarts the idle
// timer, which gives the pause before the walk.
void Being::SetToWander() {
    SetToIdle();
    BeingSubState_DropItemState = DropStep::PausingToThink;
}

void Being::OnCreated() {
    // This may find nothing, which is why the flip methods test the controller before use.
    FlipController = GetComponent<Component_RotatesWithMovement>();
    DrawnObject::OnCreated();
}

void Being::OnDestroyed() {
    if (!Game::IsChangingScenes && !Game::IsShuttingDown)
        TryForceDropCarriedItem(true);
    DrawnObject::OnDestroyed();
}

void Being::Update_EnRoute(float moveSpeed, float range) {
    const Vector2 goal = m_actionTarget->Position2D();
    // One frame's step is added to the range, so a fast creature cannot jump past the zone. At
    // speed 2, a frame of 0.05 s and a range of 0.4, it arrives within 0.5. The target must not be
    // null here.
    if (Distance(Position2D(), goal) < Time::Delta() * moveSpeed + range) {
        BeingSubState_UseObjectState = UseStep::JustArrivedAtObject;
    } else {
        MoveRootTowardAtSpeed(goal, moveSpeed);
    }
}

void Being::Update_InteractWithCell_EnRoute(float interactionRange, float speed) {
    const float distance = Distance(Position2D(), m_targetCell->Center());
    MoveRootTowardAtSpeed(m_targetCell->Center(), speed);
    if (distance < BeingDef()->CarrySpeed * Time::Delta() + interactionRange) {
        BeingSubState_InteractingWithCellState = CellStep::JustArrived;
    }
}

void Being::BeginBattleWith(const Ref<DrawnObject>& target) {
    // The target must be set before the position is chosen, because OpenLandBeside measures from
    // it and returns the offset untested without one.
    m_actionTarget = target;
    BeingSubstate_InBattleState = BattleStep::GetIntoPosition;
    ChooseDesiredAttackPosition();
    if (m_projectileLauncher)
        m_projectileLauncher->StartShootingAt(target);
}

// Needs m_actionTarget to stop the launcher, so call it before SetToIdle clears the target.
void Being::CeaseFire() {
    ClearFlipTarget();
    if (m_projectileLauncher)
        m_projectileLauncher->StopShootingAt(m_actionTarget);
}

namespace {

// Whether a creature standing there stands on the island and out of the fog: every cell that it touches exists and
// is clear.
bool OnOpenLand(const Board& board, Vector2 world) {
    // The four corners of a square 0.9 cells wide are tested. In the middle of a cell they all
    // fall within it; 0.1 off the middle, two of them reach into the neighbour.
    const Vector2 grid = Board::MapWorldToGrid(world);
    for (const float dx : {-0.45f, 0.45f}) {
        for (const float dy : {-0.45f, 0.45f}) {
            if (!board.InBounds(grid.x + dx, grid.y + dy, true))
                return false;
        }
    }
    return true;
}

} // namespace

void Being::ChooseDesiredAttackPosition() {
    // Without a range the offset stays as it was, at first (-2, 0).
    if (!Definition->AttackDistanceRange)
        return;
    const float across = Definition->AttackDistanceRange->Random();
    const float along = Globals::Random(k_attackPositionYRangeOfX * across);
    Vector2 offset{Globals::RandomSignFlip(across), Globals::RandomSignFlip(along)};
    if (!Board::Instance()->InBounds_WorldSpace(offset, false))
        offset.x = -offset.x;
    m_attackPositionOffsetFromTarget = OpenLandBeside(offset);
}

// A target by the coast would have its attacker hover over the sea: the side drawn is mirrored, and failing that the
// place is pulled in toward the target, half a cell at a time, to the first open land. No chance is drawn here.
Vector2 Being::OpenLandBeside(Vector2 offset) const {
    const Ref<Board> board = Board::Instance();
    if (!board || !m_actionTarget)
        return offset;
    const Vector2 target = m_actionTarget->Position2D();
    // The given offset is tried first, so a good place does not change from frame to frame. For
    // (2, 0.5) the order is (2, 0.5), (-2, 0.5), (2, -0.5), (-2, -0.5).
    for (const Vector2& side : {offset, Vector2{-offset.x, offset.y}, Vector2{offset.x, -offset.y}, -offset}) {
        if (OnOpenLand(*board, target + side))
            return side;
    }
    const float length = engine::Length(offset);
    constexpr float kStep = 0.5f;
    for (float back = kStep; back < length; back += kStep) {
        // An offset of length 2 shrinks to 1.5, 1 and 0.5; the loop ends before it reaches the
        // target itself.
        const Vector2 side = offset * (1 - back / length);
        if (OnOpenLand(*board, target + side))
            return side;
    }
    return offset;
}

void Being::BeingUpdate_Attack_GetIntoPosition(float speed) {
    // The result is stored, so an offset once pulled in stays short even when the target walks
    // back inland.
    m_attackPositionOffsetFromTarget = OpenLandBeside(m_attackPositionOffsetFromTarget);
    if (Distance(Position2D(), AttackPosition()) <= k_attackPositionTolerance) {
        BeingSubstate_InBattleState = BattleStep::JustArrivedAtTarget;
    } else {
        MoveRootTowardAtSpeed(AttackPosition(), speed);
    }
}

void Being::MaintainAttackPosition(float maxSpeed) {
    // A target that walks drags its attackers' places along, to the coast and beyond.
    m_attackPositionOffsetFromTarget = OpenLandBeside(m_attackPositionOffsetFromTarget);
    MoveRootToward_WithRubberBand(AttackPosition(), 0.5f, maxSpeed);
}

void Being::WanderOrStand(float chanceOverDeadTiles) {
    // Off dead land the first test fails, so no chance is drawn and the creature wanders.
    if (IsOverDeadTile() && !Globals::Chance(chanceOverDeadTiles)) {
        SetToIdle();
    } else {
        SetToWander();
    }
}

float Being::BuffedWalkSpeed() const {
    // The buff is a fraction on top of 1: a value of 0.25 turns a walk speed of 2 into 2.5.
    return (1 + BuffImproveManager::Instance().GetBuffValue(BuffImproveID::Dragon_Move_Speed)) * BeingDef()->WalkSpeed;
}

// Runs pause, walk and arrival in turn, then goes idle; another walk needs a new SetToWander. It
// shares its state with BeingUpdate_DropItem, so run one or the other.
void Being::BeingUpdate_Wander() {
    switch (BeingSubState_DropItemState) {
    case DropStep::PausingToThink:
        if (!m_idleTimer.IsUpdateDone(Time::Delta()))
            return;
        PickWanderDestination();
        BeingSubState_DropItemState = DropStep::EnRoute;
        return;
    case DropStep::EnRoute: return Update_TravelToWorldPoint();
    case DropStep::JustArrived: return SetToIdle();
    case DropStep::NONE: return;
    }
}

void Being::PickWanderDestination() {
    Vector2 drawn;
    // The chance is drawn only in a home area and with a home object. The offset is drawn per
    // axis, so the area is a square that reaches 3 units each way, and its corners lie about 4.2
    // away.
    if (Game::InAHomeArea() && m_beingHomeObject && Globals::Chance(k_chanceOfWanderNearHome)) {
        constexpr RangeF kOffset{-k_wanderNearHomeRadius, k_wanderNearHomeRadius};
        drawn = m_beingHomeObject->Position2D() + Vector2{kOffset.Random(), kOffset.Random()};
    } else {
        drawn = Board::Instance()->GetRandomPointOnInternalGridJoint();
    }
    m_travelDestination = OpenLandToward(drawn);
}

// A place drawn over the sea or the fog is pulled back along the way from the creature, half a cell at a time, to the
// first open land; with none on the way, the open cell nearest to the place drawn. No chance is drawn here, so a run
// repeats as it did before.
Vector2 Being::OpenLandToward(Vector2 drawn) const {
    const Ref<Board> board = Board::Instance();
    if (!board || OnOpenLand(*board, drawn))
        return drawn;
    const Vector2 from = Position2D();
    const float length = Distance(drawn, from);
    constexpr float kStep = 0.5f;
    // If the creature already stands on the drawn place, length is 0 and the loop is skipped, so
    // nothing is divided by zero.
    for (float back = kStep; back < length; back += kStep) {
        const Vector2 point = engine::Lerp(drawn, from, back / length);
        if (OnOpenLand(*board, point))
            return point;
    }
    if (const Ref<Cell> nearest = board->GetCellNear(drawn.x, drawn.y))
        return nearest->Center();
    return from;
}

void Being::Update_TravelToWorldPoint() {
    // The speed is asked for anew each frame, so a buff that starts or ends takes effect in the
    // middle of a walk.
    if (StepTo(m_travelDestination, BuffedWalkSpeed() * BeingDefinition::k_WanderSpeedFactor)) {
        BeingSubState_DropItemState = DropStep::JustArrived;
    }
}

bool Being::StepTo(Vector2 point, float speed) {
    // When less than one frame's step is left, it is set on the point instead of overshooting it:
    // at speed 2 and 0.05 s, that is within 0.1. With a frame time of zero it does not arrive,
    // even when it stands there.
    if (Distance(Position2D(), point) < Time::Delta() * speed) {
        SetRootPosition(point);
        return true;
    }
    MoveRootTowardAtSpeed(point, speed);
    return false;
}
