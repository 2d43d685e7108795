/*
 * Covers work done on garden objects and by them: reserving, harvesting, carrying, damage and
 * death. A worker is entered in m_users, and for a harvest in m_harvesters as well, and has to be
 * released from both. Harvest drops the loot, starts the pause and uses up a charge. Damage passes
 * from DoDamage to UpdateHP, which either refreshes the health meter or, when almost no HP is
 * left, hands over to DieFromNoHP for the remains and the death.
 */
#include "garden/objects/drawn_object.h"

#include "core/globals/globals.h"
#include "data/definitions/match_object_definition.h"
#include "data/loot/loot_table.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"
#include "fx/components/component_progress_meter.h"
#include "fx/components/flasher.h"
#include "game/facts/garden_facts.h"
#include "garden/board/fog_group_id.h"
#include "garden/board/meta_cell.h"
#include "garden/creatures/monster.h"
#include "garden/creatures/shadow_companion.h"
#include "garden/objects/object_anim.h"
#include "progress/goals/game_action_handler.h"
#include "progress/goals/game_action_type_id.h"
#include "progress/tutorial/tutor_steps.h"
#include "progress/tutorial/ui_tutor_manager.h"
#include "settings/audio/audio_bundle.h"
#include "settings/audio/audio_manager.h"

namespace {

// Smaller changes of HP are ignored, and HP above this still shows as at least 1 on the meter.
constexpr float kSmallestHPChange = 0.001f;
// HP at or below this counts as dead, so a remainder from float arithmetic cannot keep an object
// alive.
constexpr float kDeadlyHP = 0.01f;

bool IsAutonomous(const Ref<Monster>& harvester) {
    return harvester && harvester->AutonomyLevel == AutonomyLevelID::Autonomous;
}

void PlayWorkEffect(const DrawnObject& target, std::string_view particles, const AudioClips& sounds) {
    Globals::CreateFromPrefabAt(particles, target.X(), target.Y(), target.Z() + DrawnObject::kParticleZPush);
    AudioManager::Instance()->PlayAt(sounds, BundlePlayTypeID::Random, target.Root());
}

} // namespace

// Does not look for the reserver in the list first, so each successful call needs its own release.
bool DrawnObject::TryReserveForGeneralUse(const Ref<DrawnObject>& reserver) {
    if (!AvailableForGeneralUse())
        return false;
    Extras().m_users.push_back(reserver);
    return true;
}

bool DrawnObject::TryReserveForBuild(const Ref<DrawnObject>& reserver) {
    return Build_IsAvailable() && TryReserveForGeneralUse(reserver);
}

// Without extras there is no list of users, so nothing needs to be released.
void DrawnObject::ReleaseFromUse(const Ref<DrawnObject>& user) {
    if (m_extra)
        engine::RemoveFirst(m_extra->m_users, user);
}

// A full object still has room for a user-directed harvester if one of the present ones is
// autonomous. This only asks; AddReserverToHarvestList does the displacing, and a harvester may
// still refuse.
bool DrawnObject::HarvestSlotsAvailable(AutonomyLevelID autonomyLevel) const {
    const auto& harvesters = ExtrasOrNone().m_harvesters;
    if (engine::CountOf(harvesters) < Definition->MaxConcurrentHarvesters)
        return true;
    return autonomyLevel == AutonomyLevelID::UserDirected && std::ranges::any_of(harvesters, IsAutonomous);
}

// Joins the harvest list first and the general list second. If the second fails, the first entry
// is taken back, so a failed call leaves no reservation behind.
bool DrawnObject::TryReserveForHarvest(const Ref<Monster>& reserver, AutonomyLevelID autonomyLevel) {
    if (!Harvest_IsAvailable(autonomyLevel))
        return false;
    AddReserverToHarvestList(reserver, autonomyLevel);
    if (TryReserveForGeneralUse(reserver))
        return true;
    engine::RemoveFirst(Extras().m_harvesters, reserver);
    return false;
}

void DrawnObject::AddReserverToHarvestList(const Ref<Monster>& reserver, AutonomyLevelID autonomyLevel) {
    // This test acts as well: it sends the harvester to idle. The search stops at the first one
    // that agrees, so no more than one is displaced.
    const auto givesWay = [](const Ref<Monster>& harvester) {
        return IsAutonomous(harvester) && harvester->SetToIdleIfInterruptible(false);
    };
    // One that gives way takes itself off the list, so a copy is walked.
    auto& harvesters = Extras().m_harvesters;
    // With a limit of 2 and two autonomous harvesters, a user-directed one makes the first willing
    // one leave, then takes its place, and the list is back at 2.
    if (engine::CountOf(harvesters) < Definition->MaxConcurrentHarvesters ||
        (autonomyLevel == AutonomyLevelID::UserDirected && std::ranges::any_of(std::vector(harvesters), givesWay)))
        harvesters.push_back(reserver);
}

// Undoes both entries made by TryReserveForHarvest; ReleaseFromUse alone would leave the harvest
// slot taken.
void DrawnObject::ReleaseFromHarvestReservation(const Ref<Monster>& harvester) {
    if (m_extra)
        engine::RemoveFirst(m_extra->m_harvesters, harvester);
    ReleaseFromUse(harvester);
}

Task<Ref<DrawnObject>> DrawnObject::Harvest() {
    GameActionHandler::RegisterAction(GameActionTypeID::HarvestFrom, this);
    facts::OnHarvested.Raise({this, Definition->PrefabName});
    const Ref<DrawnObject> drop = co_await Definition->HarvestLoot()->Drop();
    // The object can go away while the drop is awaited, so its members are not touched again until
    // this check passes. The caller gets the drop either way.
    if (!Verify())
        co_return drop;

    if (Definition->HarvestTimeoutSeconds > 0) {
        Extras().m_harvestTimeoutTimer = Timer(Definition->HarvestTimeoutSeconds);
        WakeUp(); // or the pause would never run out
    }
    if (Definition->HarvestIsExhaustible()) {
        --m_harvestChargesLeft;
        NoteSavedChange();
        RefreshShrinkScaleFromTapOrHarvest();
        // The last charge takes the count from 1 to 0 and ends the harvest for good.
        if (m_harvestChargesLeft < 1)
            HarvestExhausted();
    }
    const auto tutor = UI_TutorManager::Instance();
    if (tutor && tutor->IsInTutorType<UI_TutorMergeHarvest>() && tutor->curTargetPrefab == Definition->PrefabName)
        tutor->GoNextTutor();
    co_return drop;
}

void DrawnObject::ActivateHarvestVFX() {
    PlayWorkEffect(*this, "ParticleRoot_HarvestActivity", AudioManager::SFX_Bundle_HarvestSwoop);
}

void DrawnObject::ActivateBuildVFX() {
    PlayWorkEffect(*this, "ParticleRoot_BuildActivity", AudioManager::SFX_Bundle_BuildSwoop);
}

// The throttle flips between 0 and 1 at each call, whatever the animation, so the effect plays at
// every other call at most. It shows on the object being harvested, not on the monster.
void DrawnObject::TweenRotateByOnCompleteCallback(const std::string& animationName) {
    m_tweenRotateThrottle = 1 - m_tweenRotateThrottle;
    if (m_tweenRotateThrottle != 1 || animationName != "Harvest_MonsterAnim" || !AsMonster())
        return;
    if (const Ref<DrawnObject> target = AsMonster()->ActionTarget())
        target->ActivateHarvestVFX();
}

// Works like the harvest throttle but fires on the flip to 0, and also nudges the target's hue.
void DrawnObject::TweenBuildOnUpdateCallback(const std::string& animationName) {
    m_tweenBuildVFXThrottle = 1 - m_tweenBuildVFXThrottle;
    if (m_tweenBuildVFXThrottle != 0 || animationName != "Build_MonsterAnim" || !AsMonster())
        return;
    if (const Ref<DrawnObject> target = AsMonster()->ActionTarget()) {
        target->ActivateBuildVFX();
        Flasher::NudgeHue(target, true);
    }
}

void DrawnObject::YouAreBeingCarried(const Ref<DrawnObject>& carrier) {
    SetMatchState(MatchStateID::BeingCarried);
    SetLocalScaleToXOnLargestSide(k_CarryObjectSize);
    Renderer()->SetSortingLayer(carrier->Renderer()->GetSortingLayer());
    // The animated part sits at its own height above the root, and that offset shrinks with the
    // object. At a carry size of 0.5 and an offset of 0.4, the root goes 0.2 below the carrier's
    // top.
    const float lift = k_CarryObjectSize * m_localPositionAnimTarget->LocalPosition().y;
    SetRootPosition(carrier->X(), carrier->RendererBounds().Max().y - lift);
    m_root->SetParent(carrier->m_localPositionAnimTarget);
    ObjectAnim::PlayNewObjectAppear(this, false);
    if (shadow)
        shadow->TurnOffShadow();
}

// The target must not be null, even for an object that needs no cells, since the sound is played
// at its center.
void DrawnObject::BeDroppedFromCarry(const Footprint& target) {
    m_root->SetParent(nullptr);
    if (RequiresCellPlacement()) {
        // The cell is taken before the drop animation starts, so it is already occupied while the
        // object falls.
        OccupyMetaCell(target);
        ObjectAnim::PlayDropFromCarry(this, target->Center);
    } else {
        ObjectAnim::PlayDropFromCarry_ScaleUpOnly(this);
    }
    AudioManager::Instance()->PlayAt(AudioManager::SFX_Bundle_DropFromCarryHitGround, BundlePlayTypeID::Random,
                                     target->Center);

    SetMatchState(MatchStateID::Idle);
    Renderer()->SetSortingLayer(m_originalSortingLayerID);
    TryAddTapArrow();
    TryPlayUniqueAppearSound();
    if (shadow)
        shadow->TurnOnShadow();
}

// Only the parent and the state are reset; size, sorting layer and shadow stay as they were while
// carried.
void DrawnObject::YouAreGoingToBeDroppedIntoLootOrbFromCarry() {
    m_root->SetParent(nullptr);
    SetMatchState(MatchStateID::Idle);
}

// True only if this blow killed the object. Damage is given as a positive number and negated here.
bool DrawnObject::DoDamage(float damage) {
    Flasher::FlashWhite(Ref(this));
    ReadAheadRemains();
    return UpdateHP(-damage);
}

// What it breaks into and leaves as it dies shows in the frame of the last blow, which comes blows on; asked at each,
// so that a long fight keeps them read.
void DrawnObject::ReadAheadRemains() const {
    for (const Shared<LootTable>& remains :
         {Definition->BreaksInto(), Definition->OnDefeated_Loot1(), Definition->OnDefeated_Loot2()}) {
        if (remains)
            remains->ReadAheadWhatItMayDrop();
    }
}

// A negative change hurts and a positive one heals. Killed turns away later blows, so an object
// dies from lost HP only once.
bool DrawnObject::UpdateHP(float change) {
    if (std::abs(change) < kSmallestHPChange || Killed)
        return false;
    HP += change;
    NoteSavedChange();
    TryShowHealthMeter();
    // An object at 5 that loses 4.995 keeps 0.005, which is under the limit: HP is set to exactly
    // 0 and it dies.
    if (HP <= kDeadlyHP) {
        HP = 0;
        DieFromNoHP();
        return true;
    }
    UpdateHealthMeter();
    // Each hit starts the meter's timeout afresh. The extras are checked again because the update
    // above can take the meter down.
    if (m_extra && m_extra->m_meterTimeout)
        m_extra->m_meterTimeout->Reset();
    return false;
}

void DrawnObject::TryShowHealthMeter() {
    if (m_meter)
        return;
    Extras().m_meterTimeout = Timer(k_secondsToTimeoutHPMeter);
    AttachProgressBar("WorldUI_Slider_HP_Normal", true);
}

void DrawnObject::UpdateHealthMeter() {
    if (!m_meter)
        return;
    if (m_meter->slider_Progress)
        m_meter->slider_Progress->SetValue(HP / static_cast<float>(Definition->StartingHP));
    // Fractions are cut off, but a living object never shows 0: 7.9 shows as 7 and 0.4 as 1.
    const int shown = std::max(engine::TruncateToInt(HP), HP > kSmallestHPChange ? 1 : 0);
    for (const auto& label : {m_meter->OptionalLabel, m_meter->t_Optional}) {
        if (label)
            label->SetText(std::to_string(shown));
    }
    // The timeout moves on by the frame time at each call, and the meter is taken down when it
    // runs out.
    std::optional<Timer>& timeout = Extras().m_meterTimeout;
    if (timeout && timeout->IsUpdateDone(Time::Delta()))
        DetachProgressBar();
}

void DrawnObject::DieFromNoHP() {
    if (!Definition)
        return;
    // Set before anything else happens, so that damage set off by the steps below is ignored by
    // UpdateHP.
    Killed = true;
    GameActionHandler::RegisterAction(GameActionTypeID::DestroyFromNoHP, this);
    DropRemains();
    if (!Definition->DieVFXPrefabName.empty())
        Globals::CreateFromPrefabAt(Definition->DieVFXPrefabName, X(), Y(), Z());
    // If the object cannot enter its dying state, it is destroyed directly.
    if (!TrySetToSetToDying(DeathReasonID::NoHPLeft))
        DestroyDrawnObject(DeathReasonID::NoHPLeft);

    if (const AudioClips& sounds = Definition->SFX_Bundle_Destroyed(); !sounds.empty())
        AudioManager::Instance()->PlayAt(sounds, BundlePlayTypeID::Random, Position2D());
    else
        AudioManager::Instance()->PlayAt(Definition->SFX_Destroyed(), Position2D());
}

void DrawnObject::DropRemains() {
    constexpr int kAnyRadius = -1;
    if (const auto pieces = Definition->BreaksInto()) {
        // The count is drawn once, as the loop starts, but the prefab is drawn anew for each
        // piece, so the pieces can differ.
        for (int left = Definition->BreakIntoCountRange.value_or(RangeI()).Random(); left > 0; --left)
            CreateAtPointAndSwoopToFreeCell(pieces->DropPrefab(), Position2D());
    }
    // The first table is tried once; the second below is tried as many times as its range draws.
    if (const auto loot = Definition->OnDefeated_Loot1())
        loot->TryDropWithinRadius(this, kAnyRadius, true);
    if (const auto loot = Definition->OnDefeated_Loot2()) {
        for (int left = Definition->OnDefeated_Loot2CountRange.value_or(RangeI()).Random(); left > 0; --left)
            loot->TryDropWithinRadius(this, kAnyRadius, true);
    }
}

// Compares the larger of the two axis distances, so the reach is a square. At a range of 2, a
// target 1.5 across and 1.9 up is in reach, though about 2.4 away in a straight line; one at
// exactly 2 is not.
bool DrawnObject::InRangeToAttack(const Ref<DrawnObject>& target) const {
    const Vector2 apart = glm::abs(target->Position2D() - Position2D());
    return std::max(apart.x, apart.y) < Definition->AttackInitiationRange;
}

// Claims through the match state instead of the list of users, so ReleaseFromUse does not undo it.
bool DrawnObject::TryClaimForEnemyAction() {
    if (!AvailableForGeneralUse())
        return false;
    SetMatchState(MatchStateID::ReservedByEnemy);
    return true;
}
