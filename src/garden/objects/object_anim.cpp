/*
 * Gives board objects their visible feedback by starting and stopping tweens. No state is kept
 * here: what is running is looked up by node and name, so a stop must use the same node and name
 * as its start. Position jitters play on m_localPositionAnimTarget, while some moves and scales
 * act on the root instead. Effects that loop have a matching stop, which removes the tween and
 * then eases the object back, as a tween cut short leaves it wherever it was.
 */
#include "garden/objects/object_anim.h"

#include "core/globals/globals.h"
#include "engine/tween/tweens.h"
#include "fx/tween/game_tween.h"
#include "garden/board/board.h"
#include "garden/board/cell.h"
#include "garden/board/fog_group_id.h"
#include "garden/board/meta_cell.h"
#include "garden/objects/drawn_object.h"

namespace {

const std::string kPotentialMatch = "PotentialMatch_ObjectAnim";
const std::string kNewObjectAppear = "NewObjectAppear_Scale_ObjectAnim";
// Shared by the looping jitter of a targeted object and the single jitter of a hit, so each can be
// seen and stopped as the other.
const std::string kTargetted = "ObjectTargettedByEnemy";
constexpr float kPunchTime = 1.5f;
constexpr float kJitterTime = 0.3f;

bool IsRunning(const Ref<SceneObject>& node, std::string_view name) {
    return !engine::Tweens::Find({.target = node, .name = name}).empty();
}

void Jitter(ObjectAnim::Drawn target, const std::string& name, float widest, LoopType loop) {
    // Drawn in its own statement, so that it comes before the second draw; within one argument
    // list the order of the two would be unspecified.
    const float x = Globals::Random(widest);
    GameTween::PunchPosition(target->m_localPositionAnimTarget, name, kJitterTime, x, Globals::Random(0.2f), loop);
}

} // namespace

void ObjectAnim::PlayPotentialMatch(Drawn drawnObject, Drawn partner, const Shared<MetaCell>& targetCell) {
    GameTween::StopBaseAnims(partner);
    // It starts from rest, whatever its last animation left half done.
    GameTween::StopTweensOn(partner);
    const Vector2 goal = targetCell ? targetCell->Center : drawnObject->Position2D();
    // The strain is 0.4 long however far the goal is: from (0, 0) towards (3, 4) the direction is
    // (0.6, 0.8) and the move (0.24, 0.32).
    const Vector2 strain = engine::Normalized(goal - partner->Position2D()) * 0.4f;
    GameTween::MoveBy(partner, kPotentialMatch, 0.5f, strain.x, strain.y, LoopType::PingPong);
    GameTween::ScaleBy(partner, kPotentialMatch, 0.5f, 1.15f, LoopType::PingPong);
}

// The move and the scale share one name but may sit on different nodes, so both are searched. The
// stops come first, or the ping-pong would work against the easing.
void ObjectAnim::StopPotentialMatch(Drawn partner) {
    GameTween::StopByName(partner->Object(), kPotentialMatch);
    GameTween::StopByName(partner->m_localPositionAnimTarget, kPotentialMatch);
    GameTween::EaseBackToOriginalPosition(partner);
    GameTween::EaseBackToOriginalScale(partner);
}

// The leader holds still while its partners strain. Its base animations stay off until
// StopPotentialMatch_OnOwner, so the two calls must be paired.
void ObjectAnim::PlayPotentialMatch_OnOwner(Drawn owner) {
    GameTween::DisableBaseAnims(owner);
    owner->RestoreLocalPositionScaleRotation();
}

void ObjectAnim::StopPotentialMatch_OnOwner(Drawn owner) {
    GameTween::EnableBaseAnims(owner);
}

void ObjectAnim::PlayGrabbed(Drawn drawnObject) {
    if (!GameTween::ObjectHasScaleAnimPlaying(drawnObject))
        GameTween::PunchScale(drawnObject, "Grabbed_ObjectAnim", kPunchTime, 0.2f, 0.2f, true);
}

void ObjectAnim::PlayPushed(Drawn pushedObj, const Shared<MetaCell>& pushZone) {
    // An object without a footprint goes left; the test for null also guards the call after it.
    const bool goesLeft = !pushedObj->m_metaCell || pushedObj->m_metaCell->OverlapsLeftwardOn(pushZone);
    const Vector2 push = Board::MapGridToWorldNoOffset(goesLeft ? -0.3f : 0.3f, 0);
    // A return still under way on this node would pull against the push.
    GameTween::StopByName(pushedObj->m_localPositionAnimTarget, "EasePositionHome");
    GameTween::MoveBy(pushedObj, "Push", 0.3f, push.x, push.y, LoopType::None);
}

void ObjectAnim::StopPushed(Drawn pushedObj) {
    if (!pushedObj)
        return;
    // The push takes longer than the way back, and would otherwise have the last word.
    GameTween::StopByName(pushedObj->m_localPositionAnimTarget, "Push");
    GameTween::EaseBackToOriginalPosition(pushedObj);
}

void ObjectAnim::PlayHitBoundary(Drawn drawnObject) {
    if (!GameTween::ObjectHasScaleAnimPlaying(drawnObject))
        GameTween::PunchScale(drawnObject, "HitABoundary_ObjectAnim");
}

void ObjectAnim::PlayTapBehaviorJitter(Drawn target) {
    Jitter(target, "ObjectOnTapBehaviorSuccess", 0.6f, LoopType::None);
}

// The move takes 0.5 and the scaling waits 0.75, so the object lands first and has its resting
// size at 1.0.
void ObjectAnim::PlayDropFromCarry(Drawn drawnObject, Vector2 worldSpaceDestination) {
    GameTween::MoveTo_Root(drawnObject, "DropFromCarry", 0.5f, worldSpaceDestination.x, worldSpaceDestination.y);
    PlayDropFromCarry_ScaleUpOnly(drawnObject);
}

void ObjectAnim::PlayDropFromCarry_ScaleUpOnly(Drawn drawnObject) {
    // A scale tween is already at work, so the object eases back at once instead of after the
    // delay. Of the running tweens, just the appearance punch is stopped by name here.
    if (GameTween::ObjectHasScaleAnimPlaying(drawnObject)) {
        GameTween::StopByName(drawnObject->Object(), kNewObjectAppear);
        GameTween::EaseBackToOriginalScale(drawnObject);
        return;
    }
    engine::Tweens::Scale(drawnObject->Object(), drawnObject->m_restingScale, 0.25f, engine::Axes::XY)
        .SetDelay(0.75f)
        .SetName("EaseScaleHome")
        .SetKind("ScaleTo");
}

void ObjectAnim::PlayNewObjectAppear(Drawn drawnObject, bool resetToRestingScaleFirst) {
    if (!GameTween::ObjectHasScaleAnimPlaying(drawnObject))
        GameTween::PunchScale(drawnObject, kNewObjectAppear, kPunchTime, 0.5f, 0.5f, resetToRestingScaleFirst);
}

void ObjectAnim::PlayNewEnemyAppear(Drawn drawnObject) {
    if (GameTween::ObjectHasScaleAnimPlaying(drawnObject))
        return;
    // Starts flat on the ground, 0.7 wide and without height. The check above must come first:
    // flattening without starting the tween would leave the enemy invisible.
    drawnObject->m_root->SetLocalScale({0.7f, 0, 1});
    GameTween::ScaleTo_Root(drawnObject, "NewEnemyAppear_Scale_ObjectAnim", 0.6f, 1, 1, LoopType::None);
}

void ObjectAnim::PlayNewUIIconObjectAppear(const Ref<SceneObject>& obj) {
    if (!GameTween::ObjectHasScaleAnimPlaying(obj))
        GameTween::PunchScale(obj, "NewUIIconObjectAppear_Scale_ObjectAnim", kPunchTime, 0.05f);
}

void ObjectAnim::PlayGreenArrowAppear(Drawn greenDownArrow) {
    GameTween::ScaleToZero(greenDownArrow, "GreenArrowAppear", 0.25f);
}

void ObjectAnim::PlayCellAppears(int xCellIndex, int yCellIndex) {
    const Ref<Cell> cell = Board::Instance()->GetCell(xCellIndex, yCellIndex);
    // The occupant is dereferenced below, so an empty cell has to be ruled out as well as a
    // missing one.
    if (!cell || cell->Fogged() || !cell->Occupied())
        return;
    GameTween::PunchPosition(cell->Occupant()->m_localPositionAnimTarget, "CellAppear_EntityOccupant", kPunchTime, 0,
                             0.3f, LoopType::None);
}

void ObjectAnim::PlaySpawnedSomething(Drawn drawnObject) {
    GameTween::PunchScale(drawnObject, "SpawnedSomething", kPunchTime, 0.5f, 0, true);
}

void ObjectAnim::PlayDieFromTimeout(Drawn drawnObject) {
    // Ends at a thousandth rather than zero, which keeps the root's transform invertible. Removing
    // the object is left to the caller.
    GameTween::ScaleTo_Root(drawnObject, "DieFromTimeout", 0.6f, 0.001f, 0.001f, LoopType::None);
}

void ObjectAnim::PlayObjectTargettedByEnemy(Drawn target) {
    Jitter(target, kTargetted, 0.3f, LoopType::Loop);
}

void ObjectAnim::Stop_ObjectTargettedByEnemy(Drawn target) {
    GameTween::StopByName(target->m_localPositionAnimTarget, kTargetted);
    GameTween::EaseBackToOriginalPosition(target);
}

void ObjectAnim::PlayObjectHitByProjectile(Drawn target) {
    // A hit adds nothing while the node still jitters: of two hits 0.2 apart, the second falls
    // within the first's 0.3 and is ignored.
    if (!IsRunning(target->m_localPositionAnimTarget, kTargetted))
        Jitter(target, kTargetted, 0.3f, LoopType::None);
}

void ObjectAnim::PlayBeingFiredProjectile(Drawn being, Drawn firedAt) {
    const std::string name = "BeingFiredProjectile";
    if (IsRunning(being->m_localPositionAnimTarget, name))
        return;
    // Points from the target to the shooter: at (2, 0), firing at (5, 0), the recoil runs along
    // (-1, 0).
    const Vector2 away = engine::Normalized(being->DrawnObjectPosition2D() - firedAt->DrawnObjectPosition2D());
    const Vector2 recoil = away * Globals::Random(0.2f, 0.4f);
    GameTween::PunchPosition(being->m_localPositionAnimTarget, name, kPunchTime, recoil.x, recoil.y, LoopType::None);
}
