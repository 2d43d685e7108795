/*
 * Runs a creature's jobs: harvesting, building, working on an object and fighting. For the first
 * three, SetOutFor stores the target, the state and the first step, and the update for that state
 * takes the creature through EnRoute, JustArrivedAtObject and UsingObject. The stop methods for
 * harvesting and building release whatever m_actionTarget holds, so they have to run before the
 * target is replaced. A harvest spends its work capacity at the end, a build at the start, and
 * other labour at the start of each beat.
 */
#include "garden/creatures/monster.h"

#include "core/globals/globals.h"
#include "data/loot/loot_table.h"
#include "engine/canvas/slider.h"
#include "fx/components/component_constructible.h"
#include "fx/components/component_progress_meter.h"
#include "game/game.h"
#include "garden/buffs/buff_improve_manager.h"
#include "garden/creatures/creature_definitions.h"
#include "garden/creatures/enemy.h"
#include "garden/creatures/monster_anim.h"
#include "garden/creatures/workable_on.h"

namespace {

// A builder does this many seconds of a site's time in each second, on top of its own one.
constexpr float kBuildHaste = 50;

float Buff(BuffImproveID id) {
    return BuffImproveManager::Instance().GetBuffValue(id);
}

} // namespace

// The definition is kept beside the target so that others of its kind can still be looked up once
// the target itself is gone.
void DragonIntent::Set(const Ref<DrawnObject>& target, MonsterStateID actionType) {
    *this = {target, target->Definition, actionType};
}

// This vouches only for the kind, not for the target, which may already be gone.
// TryFindHarvestTarget_FromList skips a null one.
bool DragonIntent::ItemsAvailableForIntent(MonsterStateID type) const {
    return Game::InAHomeArea() && type == ActionType && TargetDef &&
           DrawnObject::DrawnObjectLists.ContainsKey(TargetDef);
}

// Only an order from the player overwrites the remembered intent, so work the creature finds for
// itself in between does not make it forget.
void Monster::SetOutFor(const Ref<DrawnObject>& target, MonsterStateID action, AutonomyLevelID autonomyLevel) {
    m_actionTarget = target;
    MonsterState = action;
    BeingSubState_UseObjectState = UseStep::EnRoute;
    AutonomyLevel = autonomyLevel;
    if (autonomyLevel == AutonomyLevelID::UserDirected)
        m_userCampIntent.Set(target, action);
}

void Monster::WalkToWork() {
    const bool ordered = AutonomyLevel == AutonomyLevelID::UserDirected;
    Update_EnRoute(BeingDef()->WalkSpeed * (ordered ? k_userDirectedMoveSpeedMultiplier : 1));
}

// Returns true while walking or arriving uses up the frame, and the caller then has to return.
// False means the creature is past its arrival and the labour itself can go on. The step moves on
// before begin runs, so begin is called once for each arrival.
bool Monster::ReachingLabour(const std::function<void()>& begin) {
    if (BeingSubState_UseObjectState == UseStep::EnRoute) {
        WalkToWork();
        return true;
    }
    if (BeingSubState_UseObjectState != UseStep::JustArrivedAtObject)
        return false;
    BeingSubState_UseObjectState = UseStep::UsingObject;
    MonsterAnim::PlayBuild(this);
    begin();
    return true;
}

void Monster::StopCurrentWork() {
    switch (MonsterState) {
    case MonsterStateID::Attack: return StopAttacking();
    case MonsterStateID::Harvest: return StopHarvesting();
    case MonsterStateID::Build: return StopBuilding();
    case MonsterStateID::WorkOn: return StopWorkingOn();
    default: return;
    }
}

// --- Harvesting ---

void Monster::InitiateHarvestOnReservedObject(const Ref<DrawnObject>& target, AutonomyLevelID autonomyLevel) {
    SetOutFor(target, MonsterStateID::Harvest, autonomyLevel);
}

// Tries the very object the player last ordered, then others of its definition, then every
// harvestable. The order is shuffled within a list, so the preference between the lists stays.
bool Monster::TryFindHarvestTarget() {
    const auto tryInAnyOrder = [this](const DrawnObjects& objects) {
        return TryFindHarvestTarget_FromList(Globals::RandomizedListCopy(objects));
    };
    if (m_userCampIntent.ItemsAvailableForIntent(MonsterStateID::Harvest)) {
        if (TryFindHarvestTarget_FromList({m_userCampIntent.Target}))
            return true;
        if (tryInAnyOrder(DrawnObjectLists[m_userCampIntent.TargetDef]))
            return true;
    }
    return tryInAnyOrder(Harvestables);
}

bool Monster::TryFindHarvestTarget_FromList(const DrawnObjects& harvestablesToTry) {
    for (const Ref<DrawnObject>& candidate : harvestablesToTry) {
        // A successful call here reserves the candidate, and the reservation is held until
        // StopHarvesting gives it back. The search therefore has to end at the first success.
        if (!candidate || !candidate->TryReserveForHarvest(this, AutonomyLevelID::Autonomous))
            continue;
        InitiateHarvestOnReservedObject(candidate, AutonomyLevelID::Autonomous);
        return true;
    }
    return false;
}

Task<> Monster::MonsterUpdate_Harvest() {
    if (BadActionTarget()) {
        SetToIdleIfInterruptible(false);
        return {};
    }
    if (BeingSubState_UseObjectState == UseStep::EnRoute) {
        WalkToWork();
    } else if (BeingSubState_UseObjectState == UseStep::JustArrivedAtObject) {
        // Set before the meter is updated below, so the bar starts at 0.
        m_harvestSecondsLeft = HarvestSeconds();
        BeingSubState_UseObjectState = UseStep::UsingObject;
        _meter = AttachProgressBar("WorldUI_Slider_Harvest");
        MonsterAnim::PlayHarvest(this);
        // What it yields shows in the creature's hands seconds on, in the frame that makes it.
        if (const Shared<LootTable> yield = m_actionTarget->Definition->HarvestLoot())
            yield->ReadAheadWhatItMayDrop();
    } else if ((m_harvestSecondsLeft -= Time::Delta()) <= 0) {
        return FinishHarvest();
    }
    UpdateHarvestProgressMeter();
    return {};
}

// A breed with no knack for harvesting can still be ordered to, and then takes the plain time.
float Monster::HarvestSeconds() const {
    // With a base of 10 seconds, a buff of 0.25 and a multiplier of 2, the harvest takes 10 /
    // (1.25 * 2) = 4 seconds.
    const float knack = MonsterDef()->HarvestSpeedMultiplier;
    return m_actionTarget->Definition->HarvestSeconds /
           ((1 + Buff(BuffImproveID::Dragon_Collection_Speed)) * (knack > 0 ? knack : 1));
}

void Monster::UpdateHarvestProgressMeter() {
    // The range runs backwards, from the full time down to 0, so the bar fills as time runs out: 1
    // second left of 4 shows 0.75. The full time is worked out anew each frame, so a buff that
    // changes midway moves the bar but not the time left.
    if (_meter && _meter->slider_Progress)
        _meter->slider_Progress->SetValue(engine::InverseLerp(HarvestSeconds(), 0, m_harvestSecondsLeft));
}

Task<> Monster::FinishHarvest() {
    DetachProgressBar();
    // Kept in a local because m_actionTarget may be changed during the wait, and the two are
    // compared afterwards.
    const Ref<DrawnObject> source = m_actionTarget;
    const Ref<DrawnObject> produce = co_await source->Harvest();
    // The player may have picked it up or merged it during the wait.
    if (IsDestroyed() || MonsterState != MonsterStateID::Harvest || m_actionTarget != source) {
        // The produce exists by now even though the creature has moved on, so it is sent off on
        // its own instead of being lost.
        if (produce)
            Globals::SwoopDropToFreeMetaCell_OrShoveIntoOrb(produce, true);
        co_return;
    }
    if (produce)
        CarryAndDrop(produce);
    // CarryAndDrop has already moved the state on to DropItem. Without produce nothing has, which
    // is why that case has to be set to idle at the end.
    TryUseAWorkCapacity();
    StopHarvesting();
    if (!produce)
        SetToIdle();
}

void Monster::StopHarvesting() {
    MonsterAnim::StopHarvest(this);
    // The exchange empties the slot before the release, so a second stop finds null and the
    // reservation is given back once.
    if (const Ref<DrawnObject> target = std::exchange(m_actionTarget, nullptr))
        target->ReleaseFromHarvestReservation(this);
}

// A saved load comes back through here as well, so a restored carrier also starts in DropItem.
void Monster::CarryAndDrop(const Ref<DrawnObject>& carryObject) {
    MonsterState = MonsterStateID::DropItem;
    Being::CarryAndDrop(carryObject);
    m_idleTimer.TimeTravelTo(k_idleTimeRangeJustHarvested.Random());
}

void Monster::JustDroppedCarryItem(const Ref<DrawnObject>& carryItem, bool wasForcedByPlayerInteraction) {
    // Something the creature put down of its own accord and that can be built becomes its next
    // job. The reservation comes last in the test, so nothing is reserved unless the rest holds.
    if (!wasForcedByPlayerInteraction && carryItem->Constructible && carryItem->TryReserveForBuild(this)) {
        InitiateBuildOnReservedObject(carryItem, AutonomyLevelID::Autonomous);
    }
}

// --- Building and other labour ---

void Monster::InitiateBuildOnReservedObject(const Ref<DrawnObject>& target, AutonomyLevelID autonomyLevel) {
    SetOutFor(target, MonsterStateID::Build, autonomyLevel);
}

void Monster::MonsterUpdate_Build() {
    if (!BadActionTarget()) {
        // One unit of capacity pays for the whole build, however long it takes.
        if (ReachingLabour([this] { TryUseAWorkCapacity(); }))
            return;
        // A target that is being held, or has no Constructible, falls through to the stop below,
        // just as a finished one does.
        if (const auto site = m_actionTarget->Constructible; site && !m_actionTarget->Selected()) {
            // With a buff of 0.2 and a multiplier of 1, a frame of 0.1 seconds adds 0.1 * (1 + 0.2
            // + 50) = 5.12.
            site->AddProgress(Time::Delta() * (1 + Buff(BuffImproveID::Dragon_Build_Speed) + kBuildHaste) *
                              MonsterDef()->BuildSpeedMultiplier);
            if (!site->Done)
                return;
        }
    }
    StopBuilding();
    SetToIdle();
}

void Monster::StopBuilding() {
    MonsterAnim::StopBuild(this);
    if (const Ref<DrawnObject> target = std::exchange(m_actionTarget, nullptr))
        target->ReleaseFromUse(this);
}

void Monster::InitiateWorkOnObject(const Ref<DrawnObject>& target, AutonomyLevelID autonomyLevel) {
    SetOutFor(target, MonsterStateID::WorkOn, autonomyLevel);
}

// Labour goes in beats that are paid for in advance. From 3 units, arriving leaves 2, the next
// beat 1 and the last 0, and that last beat still runs its full time, so 3 units buy 3 beats.
// Where TryUseAWorkCapacity takes nothing, the beats go on until the target is bad or selected.
void Monster::MonsterUpdate_WorkOn() {
    const auto beginBeat = [this] {
        TryUseAWorkCapacity();
        m_workOnTimer.Reset();
    };
    if (!BadActionTarget()) {
        if (ReachingLabour(beginBeat))
            return;
        m_workOnTimer.Update(Time::Delta());
        if (!m_actionTarget->Selected()) {
            // A full beat adds about the creature's VisibleLevel: at level 3 with a beat of 5
            // seconds, a frame of 0.1 seconds adds 0.06, and 50 such frames add 3.
            m_actionTarget->WorkableComponent->AddWorkProgress(Time::Delta() / m_workOnTimer.OriginalTime() *
                                                               Definition->VisibleLevel);
            if (m_workOnTimer.Going())
                return;
            if (m_workCapacityLeft > 0)
                return beginBeat();
        }
    }
    StopWorkingOn();
    SetToIdle();
}

void Monster::StopWorkingOn() {
    MonsterAnim::StopBuild(this);
    m_actionTarget = nullptr;
}

// --- Fighting ---

DrawnObjects Monster::GetPotentialEnemyTargets() const {
    // Breakables are looked at only if no enemy qualifies, so a single enemy in range keeps all of
    // them off the list.
    DrawnObjects targets;
    const auto canAttack = std::bind_front(&Monster::CanAutonomouslyAttack, this);
    std::ranges::copy_if(Enemy::Enemies, std::back_inserter(targets), canAttack);
    if (targets.empty())
        std::ranges::copy_if(LivingDragonBreakables, std::back_inserter(targets), canAttack);
    return targets;
}

// Enemies and other objects have different tests for being free to hit, but both have to be in
// range.
bool Monster::CanAutonomouslyAttack(const Ref<DrawnObject>& target) const {
    return target && (target->IsAnEnemy() ? target->BeingIsAttackable() : target->AvailableForGeneralUse()) &&
           InRangeToAttack(target);
}

void Monster::InitiateAttackOn(const Ref<DrawnObject>& enemy) {
    SetFlipTarget(enemy);
    MonsterState = MonsterStateID::Attack;
    BeginBattleWith(enemy);
}

void Monster::MonsterUpdate_Attack() {
    if (BadActionTarget()) {
        StopAttacking();
        return SetToIdle();
    }
    switch (BeingSubstate_InBattleState) {
    case BattleStep::GetIntoPosition: return BeingUpdate_Attack_GetIntoPosition(BeingDef()->FastSpeed);
    case BattleStep::JustArrivedAtTarget:
        // Counts this attacker in. StopAttacking counts it out again, provided the battle step has
        // got to Attacking.
        m_actionTarget->Attackers_DragonStartedAttacking();
        return BeingUpdate_Attack_JustArrivedAtTarget();
    case BattleStep::Attacking: return BeingUpdate_Attack_Attacking(BeingDef()->FastSpeed);
    case BattleStep::NONE: return SetToIdle();
    }
}

// The step is reset in the same move that reads it, so a second call finds NONE and does not count
// the attacker out twice.
void Monster::StopAttacking() {
    // The target counts only the attackers that reached it.
    const bool counted = std::exchange(BeingSubstate_InBattleState, BattleStep::NONE) == BattleStep::Attacking;
    if (m_actionTarget && counted)
        m_actionTarget->Attackers_DragonFinishedAttacking();
    CeaseFire();
}
