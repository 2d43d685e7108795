#pragma once

#include "core/containers/uber_dictionary.h"
#include "core/time/timer.h"
#include "engine/prelude.h"
#include "garden/creatures/enemy_director_states.h"
#include "platform/common/singleton.h"

class SaveData_EnemyDirector;
struct TableRow;

// When and how many enemies come in a level. Times given as fractions are of the level's good time target.
class EnemyScenarioDefinition {
public:
    static constexpr auto k_DataResourceFileName = "Enemy_Scenarios";
    static constexpr auto k_DataTabName = "Enemy Scenarios";

    static void LoadEnemyScenarioDefs();
    static inline UberDictionary<std::string, Shared<EnemyScenarioDefinition>> Scenarios{k_DataTabName};

    explicit EnemyScenarioDefinition(const TableRow& row);

    std::string ID;
    int TotalEnemiesAllowed = 0;
    float MaxConcurrentEnemies = 0;
    RangeI EnemyLevelsRange;
    RangeF SpawnTimerRange; // fractions
    RangeI SpawnAtOnceRange;

    bool HasOnslaughts = false;
    RangeF Onslaught_BetweenWaveTimeRange;  // fractions
    RangeF Onslaught_WaveDurationTimeRange; // seconds
    RangeI Onslaught_NumEnemiesRange;
    float Onslaught_WaveEnemyAdditiveMutliplier = 0;
};

// Runs the level's scenario: bursts of enemies at a fixed interval, and ever larger waves. The more of the burrows the
// player has cleared, the more of its attempts come to nothing.
class EnemyDirector : public Qelm::Singleton<EnemyDirector> {
public:
    static constexpr auto k_NexusBaseName = "Nexus_Rodevor";
    static constexpr float k_intervalVariationDuringOnslaughtWave = 3;

    bool SetupComplete() const { return static_cast<bool>(Scenario); }
    void ForceAnEnemy() { SpawnAnEnemy(); }
    void Cheat_SpawnNextEnemy();
    void ForceNextOnslaught() { m_onslaughtTimer.TimeTravelTo(0); }

    Shared<SaveData_EnemyDirector> GetSaveDataObject() const;
    void InitFromSaveData(const Shared<SaveData_EnemyDirector>& data);

    // Where the schedule stands: the burst flow, the waves, the number of the current or coming wave, and how many the
    // burst flow has sent.
    EnemyDirectorSpawnStateID SpawnState() const { return m_spawnState; }
    OnslaughtStateID OnslaughtState() const { return m_onslaughtState; }
    int OnslaughtWave() const { return m_onslaughtWave; }
    int TotalSpawnedNormally() const { return m_totalSpawned_Normal; }

    Shared<EnemyScenarioDefinition> Scenario;

private:
    void Update() override;
    void TrySetUp();
    void UpdateNormalSpawns();
    void SetUpNextSpawnInterval();
    void UpdateOnslaughts();
    void SetUpNextOnslaught();
    bool RollSpawnChance() const;
    void SpawnAnEnemy();
    bool AreSpawnsDueSoon() const;
    void ReadNexusesAheadWhenDue();

    int m_firstFrameCount = 0;
    bool m_areNexusesReadAhead = false; // for the spawns now due
    bool m_loadedFromSave = false;
    int m_initialSpawnPointItemLevelTotal = 0;

    EnemyDirectorSpawnStateID m_spawnState = EnemyDirectorSpawnStateID::LeadInToSpawnZone;
    float m_normalSpawnIntervalSeconds = 0;
    Timer m_spawnTimer;
    Timer m_rapidSpawnTimer{0.3f};
    int m_numToSpawnThisInterval = 0;
    int m_numSpawnedThisInterval = 0; // attempts
    int m_totalSpawned_Normal = 0;

    OnslaughtStateID m_onslaughtState = OnslaughtStateID::NoOnslaughts;
    RangeF m_onslaughtTimeRange;
    Timer m_onslaughtTimer;
    Timer m_onslaughtRapidSpawnTimer;
    int m_onslaughtWave = 0;
    int m_numToSpawnThisOnslaught = 0;
    int m_numSpawned_thisOnslaught = 0; // attempts
};
