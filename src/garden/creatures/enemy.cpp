/*
 * Moves a hostile creature from one timed choice to the next. When an idle or spawning wait runs
 * out, ChooseAnAction settles on a stroll or an evil act, and Update then hands the unpaused
 * frames to the routine for EnemyState. Breaking an object and killing a cell each step through a
 * substate of their own: travel, arrive, work. Both clean up before going idle, and
 * DestroyDrawnObject runs the same cleanup for an enemy removed in the midst of an act. The static
 * list Enemies is filled on initialization and serves the counts and searches.
 */
#include "garden/creatures/enemy.h"

#include "core/globals/globals.h"
#include "fx/components/component_projectile_launcher.h"
#include "game/game.h"
#include "garden/board/board.h"
#include "garden/board/cell.h"
#include "garden/creatures/creature_definitions.h"
#include "garden/creatures/monster.h"
#include "garden/creatures/shouts.h"
#include "garden/extras/particle_manager.h"
#include "progress/goals/goal_manager.h"
#include "settings/audio/audio_manager.h"

REGISTER_COMPONENT(Enemy);

namespace {

constexpr float kChanceOfTaunt = 0.2f;
constexpr float kChanceOfLaugh = 0.33f;

// An event's last patch of land is spared, and so is a player whose creatures all sleep.
bool MayKillLand() {
    // In an event area 31 living cells are enough and 30 are not; elsewhere neither the cells nor
    // the player's creatures matter.
    return !Game::InAnEventArea() ||
           (engine::CountOf(Board::Instance()->LivingCells) > Enemy::k_LIVING_CELLS_NEEDED_TO_KILL_IN_EVENT_LEVEL &&
            !Monster::ActiveMonsters.empty());
}

} // namespace

int Enemy::CountNumInState(EnemyStateID enemyState) {
    return std::ranges::count_if(Enemies, [=](const auto& enemy) { return enemy && enemy->EnemyState == enemyState; });
}

Ref<Enemy> Enemy::GetEnemyWithLeastLife() {
    Ref<Enemy> weakest;
    for (const Ref<Enemy>& enemy : Enemies) {
        // The strict comparison keeps the first found when several share the lowest HP.
        if (enemy && !enemy->Killed && enemy->IsInAKillableState() && (!weakest || enemy->HP < weakest->HP))
            weakest = enemy;
    }
    return weakest;
}

void Enemy::TryForceAllEnemiesToIdle() {
    // The loop runs over a copy, so a change to Enemies while an item is dropped cannot upset it.
    // Enemies that are spawning, breaking or killing land refuse and carry on.
    for (const Ref<Enemy>& enemy : std::vector(Enemies)) {
        if (enemy)
            enemy->SetToIdleIfInterruptible(true, false);
    }
}

// --- Life and state ---

void Enemy::Describe(Fields& fields) {
    Being::Describe(fields);
    fields.Add("evilEyes", m_EyesEvil);
}

void Enemy::OnCreated() {
    Being::OnCreated();
    // One random factor scales both width and height, so the proportions hold: a scale of 2 with a
    // factor of 0.9 becomes 1.8. Both reference scales are taken afterwards and so include the
    // variation.
    Object()->SetLocalScale({Vector2(Object()->LocalScale()) * k_scaleVariation.Random(), 1});
    m_restingScale = m_originalScale = Object()->LocalScale();
}

void Enemy::MainInitialization() {
    // A second pass would list the enemy twice in Enemies and inflate the counts.
    if (m_initialized)
        return;
    Being::MainInitialization();
    // A mere picture, or an enemy without a definition, never joins Enemies here, so counts and
    // searches pass it by.
    if (IsOnlyAPicture() || !EnemyDef())
        return;
    m_idleTimer = Timer(EnemyDef()->IdleTimeRange);
    Enemies.emplace_back(this);
}

// Called once the enemy is in place. The Spawning state holds back its first choice for 4 to 10
// seconds.
void Enemy::SpawnInit() {
    EnemyState = EnemyStateID::Spawning;
    m_spawnTimer.Set(k_spawnIdleTimeRange);
}

void Enemy::DieFromNoHP() {
    // The goal is credited here and not in DestroyDrawnObject, so removal by that path alone does
    // not count as a kill.
    GoalManager::RodevorKilled();
    Being::DieFromNoHP();
}

void Enemy::DestroyDrawnObject(DeathReasonID deathReason) {
    // The cleanup comes before the base class takes the object down, since it needs the spell
    // source and the target. Without it the magic loop could play on and a claimed object would
    // stay reserved.
    if (EnemyState == EnemyStateID::KillTile)
        KillTile_StopAndCleanUp();
    if (EnemyState == EnemyStateID::BreakSomething)
        BreakObject_StopAndCleanUp();
    std::erase(Enemies, this);
    Being::DestroyDrawnObject(deathReason);
}

void Enemy::Tapped() {
    Being::Tapped();
    if (BeingIsAttackable())
        Monster::TrySendAttackerToTarget(this);
}

void Enemy::DoubleTapped() {
    Being::DoubleTapped();
    if (BeingIsAttackable())
        Monster::TrySendAllAttackersToTarget(this);
}

Shared<EnemyDefinition> Enemy::EnemyDef() const {
    return Definition.As<EnemyDefinition>();
}

void Enemy::SetToIdle() {
    Being::SetToIdle();
    EnemyState = EnemyStateID::Idle;
    // The evil acts end through here, which puts out the eyes that ChooseEvilAction lit.
    if (m_EyesEvil)
        m_EyesEvil->SetActive(false);
}

void Enemy::SetToWander() {
    Being::SetToWander();
    EnemyState = EnemyStateID::Wander;
}

bool Enemy::SetToIdleIfInterruptible(bool allowForceDropOfItem, bool allowDestructionOfDropItem) {
    // The test itself may act: a carrier that may be forced drops its item as part of the
    // condition, and if the drop fails the enemy keeps its state and false is returned.
    const bool free = EnemyState == EnemyStateID::Idle || EnemyState == EnemyStateID::Wander ||
                      (EnemyState == EnemyStateID::DropItem && allowForceDropOfItem &&
                       TryForceDropCarriedItem(allowDestructionOfDropItem));
    if (free)
        SetToIdle();
    return free;
}

void Enemy::CarryAndDrop(const Ref<DrawnObject>& carryObject) {
    EnemyState = EnemyStateID::DropItem;
    Being::CarryAndDrop(carryObject);
}

// --- Choosing what to do ---

void Enemy::Update() {
    Being::Update();
    // The base update above still runs during a pause; only the enemy's own timers and actions
    // stand still.
    if (Game::IsSimulationPaused() || !Idle())
        return;
    switch (EnemyState) {
    case EnemyStateID::Idle: return EnemyUpdate_Idle();
    case EnemyStateID::Spawning: return EnemyUpdate_Spawning();
    case EnemyStateID::DropItem: return BeingUpdate_DropItem();
    case EnemyStateID::Wander: return BeingUpdate_Wander();
    case EnemyStateID::KillTile: return EnemyUpdate_KillTile();
    case EnemyStateID::BreakSomething: return EnemyUpdate_BreakSomething();
    // TrySetToStealSomething always refuses, so ChooseEvilAction does not lead to this state.
    case EnemyStateID::StealSomething: return;
    }
}

void Enemy::EnemyUpdate_Idle() {
    if (m_idleTimer.IsUpdateDone(Time::Delta()))
        ChooseAnAction();
}

void Enemy::EnemyUpdate_Spawning() {
    if (!m_spawnTimer.IsUpdateDone(Time::Delta()))
        return;
    if (Globals::Chance(kChanceOfTaunt))
        Shouts::Shout(ShoutCategoryID::EnemyAppear, Shouts::kHostileStyle, this);
    // The enemy goes straight to a choice, without an idle wait in between.
    ChooseAnAction();
}

void Enemy::ChooseAnAction() {
    // In a home area the chance is not even rolled, and the enemy stays harmless.
    if (Game::InAHomeArea() || !Globals::Chance(EnemyDef()->Chance_EvilAction)) {
        ChooseBenignAction();
    } else {
        ChooseEvilAction();
    }
}

void Enemy::ChooseEvilAction() {
    const EnemyDefinition& definition = *EnemyDef();
    engine::OrderedMap<EnemyStateID, float> weights;
    if (definition.Steals)
        weights.Set(EnemyStateID::StealSomething, definition.Weight_Steal);
    if (definition.Breaks)
        weights.Set(EnemyStateID::BreakSomething, definition.Weight_Break);
    if (definition.KillsTiles && MayKillLand())
        weights.Set(EnemyStateID::KillTile, definition.Weight_KillTile);

    // Draws by weight, and strikes out an action that cannot start before drawing again, so the
    // loop ends after at most one try for each. With weights of 5 for stealing, 3 for breaking and
    // 2 for killing land, half of the first draws pick stealing; it fails, and breaking then has 3
    // chances in 5.
    while (!weights.IsEmpty()) {
        const EnemyStateID action = Globals::RandomElementWeighted(weights);
        if (TryInitiateEvilAction(action)) {
            if (m_EyesEvil)
                m_EyesEvil->SetActive(true);
            return;
        }
        weights.Remove(action);
    }
    // Reached when the definition allows no evil act or none could start; the eyes have stayed
    // dark.
    ChooseBenignAction();
}

bool Enemy::TryInitiateEvilAction(EnemyStateID actionToTake) {
    switch (actionToTake) {
    case EnemyStateID::KillTile: return TrySetToKillTile();
    case EnemyStateID::BreakSomething: return TrySetToBreakSomething();
    case EnemyStateID::StealSomething: return TrySetToStealSomething();
    default: return false;
    }
}

void Enemy::MaybeLaugh() const {
    if (Globals::Chance(kChanceOfLaugh))
        AudioManager::Instance()->PlayAt(AudioManager::SFX_Bundle_EnemyLaugh, BundlePlayTypeID::Random, Object());
}

// --- Breaking an object ---

bool Enemy::TrySetToBreakSomething() {
    // Breaking may yield new objects, so it needs room on the board.
    if (Board::Instance()->BoardTooFullForBeingToMakeNewObjects())
        return false;
    // The first fit in a shuffled list gives a random target. An object whose level equals
    // Break_UpToLevel still qualifies.
    for (const Ref<DrawnObject>& object : Globals::RandomizedListCopy(EnemyBreakables)) {
        if (!object || !object->EnemeyCanTargetForUse() || object->Definition->ItemLevel > EnemyDef()->Break_UpToLevel)
            continue;
        InitiateBreak(object);
        return true;
    }
    return false;
}

// Nothing is claimed yet, so several enemies may set out for the same object; the claim is settled
// on arrival.
void Enemy::InitiateBreak(const Ref<DrawnObject>& target) {
    EnemyState = EnemyStateID::BreakSomething;
    BeginBattleWith(target);
    MaybeLaugh();
}

void Enemy::EnemyUpdate_BreakSomething() {
    // The target can vanish or become unfit at any step, so it is checked before each one uses it.
    if (BadActionTarget())
        return GiveUpBreaking();
    switch (BeingSubstate_InBattleState) {
    case BattleStep::GetIntoPosition: return BeingUpdate_Attack_GetIntoPosition(BeingDef()->FastSpeed);
    case BattleStep::JustArrivedAtTarget: return EnemyUpdate_BreakObject_JustArrivedAtTarget();
    case BattleStep::Attacking:
        // Running out of time and destroying the target end the same way, with the cleanup that
        // lets go of whatever is still held.
        if (m_usageTimer.IsUpdateDone(Time::Delta()) || m_actionTarget->Killed)
            GiveUpBreaking();
        return;
    case BattleStep::NONE: return;
    }
}

void Enemy::EnemyUpdate_BreakObject_JustArrivedAtTarget() {
    // The board may have filled up during the walk, so it is tested again, and first, so that a
    // full board takes no claim. If the claim is refused, the substate is not yet Attacking and
    // the cleanup leaves another enemy's claim alone.
    if (Board::Instance()->BoardTooFullForBeingToMakeNewObjects() || !m_actionTarget->TryClaimForEnemyAction())
        return GiveUpBreaking();
    m_usageTimer.Set(EnemyDef()->SecondsToAttackForRange);
    SetFlipTarget(m_actionTarget);
    BeingUpdate_Attack_JustArrivedAtTarget();
}

void Enemy::GiveUpBreaking() {
    BreakObject_StopAndCleanUp();
    SetToIdle();
}

void Enemy::BreakObject_StopAndCleanUp() {
    DetachProgressBar();
    CeaseFire();
    // It holds a claim only while it attacks, and an object that has since begun to die must be left to it.
    const bool claimed = std::exchange(BeingSubstate_InBattleState, BattleStep::NONE) == BattleStep::Attacking;
    if (claimed && m_actionTarget && m_actionTarget->State() == MatchStateID::ReservedByEnemy)
        m_actionTarget->UnclaimByEnemy();
}

// --- Killing a cell ---

bool Enemy::TrySetToKillTile() {
    // The choice comes up empty when no living cell is left, and the enemy then tries something
    // else.
    const Ref<Cell> cell = Globals::RandomElement(Board::Instance()->LivingCells);
    if (!cell)
        return false;
    InitiateKillTile(cell);
    return true;
}

void Enemy::InitiateKillTile(const Ref<Cell>& targetCell) {
    m_targetCell = targetCell;
    EnemyState = EnemyStateID::KillTile;
    BeingSubState_InteractingWithCellState = CellStep::EnRoute;
    MaybeLaugh();
}

void Enemy::EnemyUpdate_KillTile() {
    switch (BeingSubState_InteractingWithCellState) {
    case CellStep::EnRoute:
        return Update_InteractWithCell_EnRoute(EnemyDef()->AttackObjectRange, BeingDef()->FastSpeed);
    case CellStep::JustArrived: return Update_InteractWithCell_JustArrived();
    case CellStep::Interacting: return Update_InteractWithCell_Interacting();
    case CellStep::NONE: return;
    }
}

// Lasts a single frame, as it moves on to Interacting at once; otherwise the effects would be
// started again every frame. The GUID marks the particles as this enemy's, so that the cleanup can
// find them.
void Enemy::Update_InteractWithCell_JustArrived() {
    ParticleManager::AddLoopedParticlesTo(EnemyDef()->ChannelSpellPrefabEffectName, SpellSource(), GUID_String());
    BeingSubState_InteractingWithCellState = CellStep::Interacting;
    AudioManager& audio = *AudioManager::Instance();
    audio.PlayAt(AudioManager::SFX_Bundle_EnemyChamberDarkMagic, BundlePlayTypeID::Random, Object());
    m_darkMagicAudioLoopID = audio.LoopAt(AudioManager::SFX_EnemyChannelMagic_LOOP, Object(), true);
}

void Enemy::Update_InteractWithCell_Interacting() {
    // Adds this frame's share of the whole: with KillTile_Seconds at 5, a frame of 0.02 seconds
    // adds 0.004, and five seconds add up to 1.
    m_targetCell->AddDeadeningProgress(Time::Delta() / EnemyDef()->KillTile_Seconds, EnemyDef()->KillTile_UpToLevel);
    // The act ends once the cell is dead, whoever finished it.
    if (!m_targetCell->Dead())
        return;
    KillTile_StopAndCleanUp();
    SetToIdle();
}

void Enemy::KillTile_StopAndCleanUp() {
    ParticleManager::RemoveLoopedParticlesFrom(EnemyDef()->ChannelSpellPrefabEffectName, SpellSource(), GUID_String());
    // An enemy that dies on its way has started no loop, and the id is still kNoLoop. Swapping it
    // back keeps a later cleanup from stopping the same loop twice.
    if (m_darkMagicAudioLoopID != kNoLoop)
        AudioManager::Instance()->StopLoop(std::exchange(m_darkMagicAudioLoopID, kNoLoop));
}

Ref<SceneObject> Enemy::SpellSource() const {
    return m_projectileLauncher ? m_projectileLauncher->Object() : Object();
}
