#pragma once

#include "engine/prelude.h"
#include "garden/objects/drawn_object.h"

class BeingDefinition;
class Component_RotatesWithMovement;

enum class BeingSubState_UseObjectStateID { NONE, EnRoute, JustArrivedAtObject, StartUsingObject, UsingObject };
// Wandering goes through the same steps as carrying.
enum class BeingSubState_DropItemID { NONE, PausingToThink, EnRoute, JustArrived };
enum class BeingSubState_InteractWithCellID { NONE, EnRoute, JustArrived, Interacting };
enum class BeingSubstate_InBattleID { NONE, GetIntoPosition, JustArrivedAtTarget, Attacking };

// A board object that walks: to a target, into an attack position, about the garden, and to a free spot with what it
// carries. It decides nothing itself; monsters and enemies choose a step and call its update once a frame.
class Being : public DrawnObject {
public:
    using UseStep = BeingSubState_UseObjectStateID;
    using DropStep = BeingSubState_DropItemID;
    using CellStep = BeingSubState_InteractWithCellID;
    using BattleStep = BeingSubstate_InBattleID;

    bool IsABeing() const final { return true; }

    static constexpr RangeF IDLE_RANGE{0.5f, 2.5f};
    static constexpr float k_routeTargetDistanceTolerance = 0.4f;
    static constexpr float k_attackPositionTolerance = 0.5f;
    static constexpr float k_attackPositionYRangeOfX = 0.33f;
    static constexpr float k_chanceOfWanderNearHome = 0.75f;
    static constexpr float k_wanderNearHomeRadius = 3;

    // A creature always has something to do, so it never rests like other objects.
    void WakeUp() override {}
    void Sleep() override {}

    Shared<BeingDefinition> BeingDef() const;
    const Ref<DrawnObject>& ActionTarget() const { return m_actionTarget; }
    // The target is gone, or is about to be merged away.
    bool BadActionTarget() const;
    bool IsOverDeadTile() const;

    void EnableFlipController();
    void DisableFlipController();
    void SetFlipTarget(const Ref<DrawnObject>& target);
    void ClearFlipTarget();

    virtual void SetToIdle();
    virtual void SetToWander();

    virtual void CarryAndDrop(const Ref<DrawnObject>& carryObject);
    void DropCarriedItemNow(bool wasForcedByPlayerInteraction);
    void DestroyCarryObjectWhileCarried();
    // True when it carries nothing any more.
    bool TryForceDropCarriedItem(bool destroyObjectIfNoRoom);

    UseStep BeingSubState_UseObjectState = UseStep::NONE;
    DropStep BeingSubState_DropItemState = DropStep::NONE;
    CellStep BeingSubState_InteractingWithCellState = CellStep::NONE;
    BattleStep BeingSubstate_InBattleState = BattleStep::NONE;
    AutonomyLevelID AutonomyLevel = AutonomyLevelID::Autonomous;

    Ref<DrawnObject> m_actionTarget;
    Ref<DrawnObject> m_carryObject;
    Ref<DrawnObject> m_beingHomeObject; // what it wanders around
    Ref<Component_MonsterHome> HomeCurrentlyInside;
    Ref<Component_RotatesWithMovement> FlipController;

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    virtual void JustDroppedCarryItem(const Ref<DrawnObject>& /*carryItem*/, bool /*wasForcedByPlayerInteraction*/) {}

    void Update_EnRoute(float moveSpeed, float range = k_routeTargetDistanceTolerance);
    void Update_InteractWithCell_EnRoute(float interactionRange, float speed);
    void BeingUpdate_DropItem();
    void BeingUpdate_Wander();

    // Takes the target, draws a place to stand and opens fire.
    void BeginBattleWith(const Ref<DrawnObject>& target);
    void CeaseFire();
    void BeingUpdate_Attack_GetIntoPosition(float speed);
    void BeingUpdate_Attack_JustArrivedAtTarget() { BeingSubstate_InBattleState = BattleStep::Attacking; }
    void BeingUpdate_Attack_Attacking(float maxSpeed) { MaintainAttackPosition(maxSpeed); }

    // Over dead land it wanders only with that chance, and otherwise stands.
    void WanderOrStand(float chanceOverDeadTiles);
    float BuffedWalkSpeed() const;

    Timer m_idleTimer{IDLE_RANGE};
    Timer m_usageTimer;
    Ref<Cell> m_targetCell;

private:
    void Update_DropItem_EnterPausingToThinkState();
    void Update_TravelToCell_PickingDestination(const Ref<DrawnObject>& objToDrop);
    void Update_DropItem_TravelToCell_EnRoute();
    void Update_DropItem_TravelToCell_JustArrivedAtCell(const Ref<DrawnObject>& objectToDrop);
    static Footprint FindRoomBesideItsKind(const DrawnObject& object);
    Footprint FindRoomHere(const DrawnObject& object, Vector2Int innerArea) const;

    void ChooseDesiredAttackPosition();
    void MaintainAttackPosition(float maxSpeed);
    Vector2 AttackPosition() const { return m_actionTarget->Position2D() + m_attackPositionOffsetFromTarget; }

    // The attack offset nearest to `offset` that leaves the attacker on open land beside its target.
    Vector2 OpenLandBeside(Vector2 offset) const;
    void PickWanderDestination();
    // The place to walk to nearest to `drawn` that is open land, so that nobody hovers over the sea or the fog.
    Vector2 OpenLandToward(Vector2 drawn) const;
    void Update_TravelToWorldPoint();
    // One frame's walk that ends exactly on the point. True once it is there.
    bool StepTo(Vector2 point, float speed);

    Footprint m_metaCellToTravelTo;
    Vector2 m_travelDestination{0};
    Vector2 m_attackPositionOffsetFromTarget{-2, 0};
};
