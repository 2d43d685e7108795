#pragma once

#include "garden/creatures/being.h"

#include <functional>

class MonsterDefinition;
class SaveData_Monster;

enum class MonsterStateID { Idle, Attack, Harvest, Build, WorkOn, DropItem, Wander, Sleep, Relax };
enum class HomeEnterReasonID { Sleep, Relax };

// The player's last order to a creature, which it keeps to when it looks for work by itself.
struct DragonIntent {
    void Set(const Ref<DrawnObject>& target, MonsterStateID actionType);
    bool ItemsAvailableForIntent(MonsterStateID type) const;

    Ref<DrawnObject> Target;
    Shared<MatchObjectDefinition> TargetDef;
    MonsterStateID ActionType = MonsterStateID::Idle;
};

// A friendly creature. It fights, builds, harvests and wanders by itself or on the player's order, and at home it
// tires and sleeps in a house. The groups below each have a source file: monster_<group>.cpp.
class Monster : public Being {
public:
    bool IsAMonster() const override { return true; }
    using List = std::vector<Ref<Monster>>;

    static constexpr float k_chanceOfDragonGreeting = 0.3f;
    static constexpr auto k_dragonNameBaseLocKey = "DragonName/Name_";
    static constexpr int k_maxDragonNameIndex = 279; // for names given outside a birth
    static constexpr float k_userDirectedMoveSpeedMultiplier = 5;
    static constexpr float k_wanderChanceIfOverDeadTiles = 0.2f;
    static constexpr float k_relaxChanceWhenBoardTooFullOfMonsters = 0.33f;
    static constexpr float k_buildChanceForNonBuilder = 0.3f;
    static constexpr int k_maxActiveMonsters = 16;
    static constexpr float MonsterUpdateInterval = 0.01f;
    static constexpr RangeF k_idleTimeRange{2.5f, 5.5f};
    static constexpr RangeF k_idleTimeRangeJustHarvested{0.5f, 1.5f};

    // ---- All the creatures of the level
    static inline List Monsters;
    static inline List ActiveMonsters; // not inside a house
    static inline List BestBuilders;   // the quickest first
    static inline int s_earnedAdditionalConcurrentHarvesters = 0;
    static inline bool Cheat_AllAutonomyOn = true;
    static inline bool PausedByGuide = false;

    static int NumMonsters() { return engine::CountOf(Monsters); }
    static int CountNumInState(MonsterStateID state);
    static bool AllMonstersAlseep() { return ActiveMonsters.empty() && TotalDragonPower > 0; }
    static bool IsBoardTooFullOfActiveMonsters() { return WouldBoardBeTooFullOfActiveMonstersWithNMore(0); }
    static bool WouldBoardBeTooFullOfActiveMonstersWithNMore(int numToAdd);
    static int NumConcurrentHarvestersAllowed();
    static bool HarvesterCapHit() { return CountHarvesters() >= NumConcurrentHarvestersAllowed(); }
    static bool HarvesterCapForHomeStartHit() { return CountHarvesters() > 0; }
    static int GetTotalWorkCapacity();
    static int GetTotalRemainingWorkCapacity();
    static int GetTotalDragonsDiscovered();
    static int TryGetCampTotalStars();
    // The names of the three most powerful, or empty texts.
    static void SetBestDragons(std::string& bestDragon1, std::string& bestDragon2, std::string& bestDragon3);
    static Ref<Monster> GetAndRemoveBestDragonFrom(List& pool);

    static void SetPausedFromGuide(bool pause) { PausedByGuide = pause; }
    static void Save_TryForceAllMonstersToIdle();
    static void LevelLoadComplete();
    static void Monster_SceneChangeCleanup();

    // ---- Life and state
    void MainInitialization() override;
    using Being::DestroyDrawnObject;
    void DestroyDrawnObject(DeathReasonID deathReason) override;
    void Select() override;
    void Deselect() override;
    std::string GetDescriptionForInfoBar() const override;
    bool TryClaimForMatch(const Ref<DrawnObject>& requesterToIgnore) override;
    bool IsMergeableFromDragonBookUI() const override;

    void SetToIdle() override;
    void SetToWander() override;
    // Ends what it is doing and lets go of what it had reserved. False while it sleeps, rests or must go on carrying.
    bool SetToIdleIfInterruptible(bool allowForceDropOfItem);

    Shared<MonsterDefinition> MonsterDef() const;
    Ref<Enemy> EnemyTarget() const;
    bool IsActive() const;
    // Also on the way there.
    bool InAHome() const { return MonsterState == MonsterStateID::Sleep || MonsterState == MonsterStateID::Relax; }
    bool HasAHome() const { return !m_homeLevelID.empty(); }
    bool IsHome() const { return HasAHome() && !AwayFromHome(); }
    bool AwayFromHome() const;
    bool Summoned() const { return AwayFromHome(); }
    bool IsFreeToBuild() const { return Idle() && IsAtLeisure(); }
    bool CanInterruptToBuild() const { return Idle() && !InAHome(); }

    // ---- Work
    void InitiateHarvestOnReservedObject(const Ref<DrawnObject>& target, AutonomyLevelID autonomyLevel);
    void InitiateBuildOnReservedObject(const Ref<DrawnObject>& target, AutonomyLevelID autonomyLevel);
    void InitiateWorkOnObject(const Ref<DrawnObject>& target, AutonomyLevelID autonomyLevel);
    void InitiateAttackOn(const Ref<DrawnObject>& enemy);
    void CarryAndDrop(const Ref<DrawnObject>& carryObject) override;

    // ---- Orders
    void DroppedOnPotentialActionObject(const Ref<DrawnObject>& potentialTarget,
                                        bool showFeedbackTextIfAvailable) override;
    void DroppedOnPotentialActionObjectFromGuide(const Ref<DrawnObject>& potentialTarget) {
        DroppedOnPotentialActionObject(potentialTarget, true);
    }
    bool UpdateDragTargetFeedback(const Ref<DrawnObject>& dropTarget) override;
    void InitiatePlayerDirectedAttackOn(const Ref<DrawnObject>& target);
    static void TrySendAttackerToTarget(const Ref<DrawnObject>& target);
    static void TrySendAllAttackersToTarget(const Ref<DrawnObject>& enemy);
    static void TrySendDragonToInteractWithTarget_FromDoubleTap(const Ref<DrawnObject>& target);
    static void SendAllAvailableToWorkOn(const Ref<DrawnObject>& target);
    // Interrupts the one that it gives.
    static Ref<Monster> FindAvailableDragon();
    static Ref<Monster> FindAvailableMonster(std::string_view name);

    // ---- Rest
    bool HasWorkCapacityAvailable() const;
    void TryUseAWorkCapacity();
    void RefreshWorkCapacity(int bonusEnergy);
    static void ResetAllMonsterCapacity();
    static bool ExistHome();
    static void SetHomeFocus();
    bool TrySendToSleep();
    bool TrySendToRelax();
    void ForceSleep();
    void TryEjectFromHome();
    // For the house to call.
    void SetActiveState(bool active);
    void ExitedHome(bool setToWander, const Ref<DrawnObject>& homeObject);

    // ---- Saving
    Shared<SaveData_Monster> GetMonsterSaveDataObject();
    // Fills a creature's part of a record that nothing else holds, where it stays.
    void FillMonsterSaveData(SaveData_Monster& record) const;
    // Its record for the list of the player's creatures, the one that it gave that list last while it stores the same,
    // or while no save holds it but the list, when `listed` says that the list holds it.
    const Shared<SaveData_DrawnObject>& GetOwnedSaveRecord(bool listed) {
        return GetSaveDataObjectReusing(m_ownedSaveRecord, listed ? 2 : 1);
    }
    // The one that it gave last, if any.
    const Shared<SaveData_DrawnObject>& OwnedSaveRecord() const { return m_ownedSaveRecord; }
    void InitMonsterFromSaveData(const Shared<SaveData_Monster>& data);
    // From a creature's id to that of its house, while a level is loaded.
    static inline engine::OrderedMap<uint64_t, uint64_t> LoadingSleeperToHomeGuidMap;
    static inline engine::OrderedMap<uint64_t, uint64_t> LoadingRelaxerToHomeGuidMap;

    MonsterStateID MonsterState = MonsterStateID::Idle;
    std::string FirstName;
    int m_workCapacityLeft = 0;
    int m_workCapacityInitial = 0;
    std::string m_homeLevelID; // empty for a creature that belongs to the level it is in
    std::string m_currentLevelID;
    DragonIntent m_userCampIntent;

protected:
    void OnCreated() override;
    void Update() override;
    void JustDroppedCarryItem(const Ref<DrawnObject>& carryItem, bool wasForcedByPlayerInteraction) override;

private:
    static int CountHarvesters();
    bool IsAtLeisure() const { return MonsterState == MonsterStateID::Idle || MonsterState == MonsterStateID::Wander; }

    // Birth
    void InsertInBestBuildersList();
    void InitLevelIDs();
    void InitLocalMonsterDataFromDefinition() { RefreshWorkCapacity(0); }
    void FindTemporaryHomeObject();
    void JustBorn();
    void TryShowGreeting();
    Routine Co_ShowGreeting();
    void TryAddExtraActionsOnBeingHatched();

    // Each frame. A step that is over at once costs no task; one that waits is seen to its end by the second.
    void RunUpdate();
    Task<> FinishUpdateAsync(Task<> step);
    Task<> MonsterUpdate();
    void MonsterUpdate_Idle();
    void ChooseAnAutonomousAction();
    bool TryStartBuilding();
    bool TryStartHarvesting();
    void PickFillerAction() { WanderOrStand(k_wanderChanceIfOverDeadTiles); }

    // Work
    void SetOutFor(const Ref<DrawnObject>& target, MonsterStateID action, AutonomyLevelID autonomyLevel);
    void WalkToWork();
    // Building and working on an object: walks on to the object, or on arrival starts the labour's animation and calls
    // `begin`. False once the labour is under way, when the caller takes the frame.
    bool ReachingLabour(const std::function<void()>& begin);
    void StopCurrentWork();
    bool TryFindHarvestTarget();
    bool TryFindHarvestTarget_FromList(const DrawnObjects& harvestablesToTry);
    Task<> MonsterUpdate_Harvest();
    float HarvestSeconds() const;
    void UpdateHarvestProgressMeter();
    Task<> FinishHarvest();
    void StopHarvesting();
    void MonsterUpdate_Build();
    void StopBuilding();
    void MonsterUpdate_WorkOn();
    void StopWorkingOn();
    DrawnObjects GetPotentialEnemyTargets() const;
    Ref<DrawnObject> GetClosestEnemy(const DrawnObjects& objs) const { return GetClosest(objs); }
    bool CanAutonomouslyAttack(const Ref<DrawnObject>& target) const;
    void MonsterUpdate_Attack();
    void StopAttacking();

    // Orders
    bool TryStartOrderedWork(const Ref<DrawnObject>& target);
    bool TryFreeForOrder();
    bool TrySendToFight(const Ref<DrawnObject>& target);
    void SendToWork(const Ref<DrawnObject>& target);
    void PlayUserDirectedFeedback();

    // Rest and saving
    void MonsterUpdate_SleepOrRelax(HomeEnterReasonID sleepOrRelax);
    Task<> AddSleepZZParticle();
    void GoIntoCarryOfSavedCarryObject(const Shared<SaveData_DrawnObject>& savedCarryObject);
    void InitMonsterFromSaveData_TryRestoreSleepingOrRelaxingState();

    Timer m_monsterStateDelay;
    Timer m_workOnTimer{0.5f};
    float m_harvestSecondsLeft = 0;
    Ref<Component_ProgressMeter> _meter;
    Ref<SceneObject> m_sleepMarker;
    bool isRunning = false; // a step is waiting for something
    float _updateTimer = 0;
    // The record that it gave the list of the player's creatures last, which nothing changes.
    Shared<SaveData_DrawnObject> m_ownedSaveRecord;
};
