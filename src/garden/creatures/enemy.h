#pragma once

#include "engine/prelude.h"
#include "garden/creatures/being.h"

class EnemyDefinition;

enum class EnemyStateID { Idle, Spawning, DropItem, Wander, KillTile, StealSomething, BreakSomething };

// A hostile creature. Between strolls it breaks objects and kills land, except in the home garden.
class Enemy : public Being {
public:
    static constexpr RangeF k_spawnIdleTimeRange{4, 10};
    static constexpr RangeF k_scaleVariation{0.8f, 1.2f};
    static constexpr float k_wanderChanceIfOverDeadTiles = 0.8f;
    static constexpr int k_LIVING_CELLS_NEEDED_TO_KILL_IN_EVENT_LEVEL = 30;

    static inline std::vector<Ref<Enemy>> Enemies;
    static int GetNumLivingEnemies() { return engine::CountOf(Enemies); }
    static int CountNumInState(EnemyStateID enemyState);
    // Of those that can be hit; empty when there is none.
    static Ref<Enemy> GetEnemyWithLeastLife();
    static void TryForceAllEnemiesToIdle();
    static void Enemy_SceneChangeCleanup() { Enemies.clear(); }

    void Describe(Fields& fields) override;
    void MainInitialization() override;
    // It has just come out of its burrow, and looks about before it acts.
    void SpawnInit();
    void DieFromNoHP() override;
    using Being::DestroyDrawnObject;
    void DestroyDrawnObject(DeathReasonID deathReason) override;

    void Tapped() override;
    void DoubleTapped() override;

    Shared<EnemyDefinition> EnemyDef() const;
    void SetToIdle() override;
    void SetToWander() override;
    bool SetToIdleIfInterruptible(bool allowForceDropOfItem, bool allowDestructionOfDropItem);
    void CarryAndDrop(const Ref<DrawnObject>& carryObject) override;
    void InitiateBreak(const Ref<DrawnObject>& target);
    void InitiateKillTile(const Ref<Cell>& targetCell);

    EnemyStateID EnemyState = EnemyStateID::Idle;

protected:
    void OnCreated() override;
    void Update() override;

private:
    static constexpr int kNoLoop = -1;

    void EnemyUpdate_Idle();
    void EnemyUpdate_Spawning();
    void ChooseAnAction();
    void ChooseBenignAction() { WanderOrStand(k_wanderChanceIfOverDeadTiles); }
    void ChooseEvilAction();
    bool TryInitiateEvilAction(EnemyStateID actionToTake);
    void MaybeLaugh() const;

    bool TrySetToBreakSomething();
    void EnemyUpdate_BreakSomething();
    void EnemyUpdate_BreakObject_JustArrivedAtTarget();
    void GiveUpBreaking();
    void BreakObject_StopAndCleanUp();

    // No gnawler has learnt to steal yet: a weight for it only delays the choice of another action.
    static bool TrySetToStealSomething() { return false; }

    bool TrySetToKillTile();
    void EnemyUpdate_KillTile();
    void Update_InteractWithCell_JustArrived();
    void Update_InteractWithCell_Interacting();
    void KillTile_StopAndCleanUp();
    Ref<SceneObject> SpellSource() const;

    Timer m_spawnTimer;
    int m_darkMagicAudioLoopID = kNoLoop;
    Ref<SceneObject> m_EyesEvil;
};
