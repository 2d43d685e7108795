/*
 * Reads the enemy scenarios from a table and plays the current level's one out over time. TrySetUp
 * waits for the level, takes its scenario and turns fractions of the good time into seconds,
 * unless a saved schedule was loaded. After that Update runs two independent flows, bursts at a
 * fixed interval and growing waves, which share only the spawn roll and the burrows. A successful
 * roll creates a nexus, from which the enemy emerges later. The strength of the burrows at set-up
 * is the yardstick for the rolls, so it is saved along with the timers and counters.
 */
#include "garden/creatures/enemy_director.h"

#include "core/globals/globals.h"
#include "data/definitions/match_object_definition.h"
#include "data/definitions/table_row.h"
#include "game/game.h"
#include "game/levels/level.h"
#include "game/levels/level_data.h"
#include "garden/board/board.h"
#include "garden/board/cell.h"
#include "garden/board/meta_cell.h"
#include "garden/creatures/enemy.h"
#include "services/save/level_records.h"
#include "ui/framework/pictures_ahead.h"

#include <utility>

REGISTER_COMPONENT(EnemyDirector);

namespace {

// By then every object of the map has joined its category.
constexpr int kFramesBeforeSetup = 6;

// Works on a copy, so dropping the empty entries leaves the shared category as it was, and callers
// can use what remains without a null check.
DrawnObjects Spawners() {
    DrawnObjects spawners = DrawnObject::CategoryObjects[CategoryID::RodevorSpawner];
    std::erase(spawners, nullptr);
    return spawners;
}

// Adds up item levels and not burrows: three of levels 1, 2 and 3 give 6, and clearing the last of
// them halves the total.
int SpawnerStrength() {
    int strength = 0;
    for (const Ref<DrawnObject>& spawner : Spawners())
        strength += spawner->Definition->ItemLevel;
    return strength;
}

// At a burrow, or else at the rim of the board.
Vector2 PickSpawnPoint() {
    // The rolled spawns need a strength above zero and so find a burrow here; the rim serves
    // spawns that are forced when none is left.
    if (const Ref<DrawnObject> spawner = Globals::RandomElement(Spawners())) {
        return spawner->m_metaCell ? spawner->m_metaCell->Center : spawner->Position2D();
    }
    const Board& board = *Board::Instance();
    // Dead cells of the rim are preferred, and the whole rim is used when all of it lives. The rim
    // must not be empty, as the chosen cell is used at once.
    return Globals::RandomElement(board.OutterRingDeadCells.empty() ? board.OutterRingCells : board.OutterRingDeadCells)
        ->Center();
}

} // namespace

void EnemyScenarioDefinition::LoadEnemyScenarioDefs() {
    TableRow::ForEach(k_DataResourceFileName, [](const TableRow& row) {
        const auto scenario = MakeShared<EnemyScenarioDefinition>(row);
        // A row without an ID is read but not kept.
        if (!scenario->ID.empty())
            Scenarios.Set(scenario->ID, scenario);
    });
}

EnemyScenarioDefinition::EnemyScenarioDefinition(const TableRow& row)
    : ID(row["Scenario ID"].String()),
      TotalEnemiesAllowed(row["Total Enemies"].Int32()),
      MaxConcurrentEnemies(row["Max Concurrent Enemies"].Float()),
      EnemyLevelsRange(row["Enemy Level Range"].RangeI()),
      SpawnTimerRange(row["Spawn Timer Range"].RangeF()),
      SpawnAtOnceRange(row["Spawn At Once Range"].RangeI()) {
    const ExcelCell& pause = row["Onslaught: Every Time Range"];
    HasOnslaughts = pause.HasValue();
    // An empty pause column means no waves: their other columns are not read, and those fields
    // keep their defaults.
    if (!HasOnslaughts)
        return;
    Onslaught_BetweenWaveTimeRange = pause.RangeF();
    Onslaught_WaveDurationTimeRange = row["Onslaught: Lasts For Seconds"].RangeF();
    Onslaught_NumEnemiesRange = row["Onslaught: Num Enemies Range"].RangeI();
    Onslaught_WaveEnemyAdditiveMutliplier = row["Onslaught: Enemy Count Additional Multiplier Per Wave"].Float();
}

void EnemyDirector::Update() {
    if (!SetupComplete())
        return TrySetUp();
    // The timers advance only in the calls below, so a pause or a completed level freezes the
    // whole schedule.
    if (Game::IsSimulationPaused() || DrawnObject::CurrentLevel()->State() == LevelStateID::Complete)
        return;
    ReadNexusesAheadWhenDue();
    UpdateNormalSpawns();
    if (Scenario->HasOnslaughts)
        UpdateOnslaughts();
}

// Within a few seconds of a burst, or in a wave.
bool EnemyDirector::AreSpawnsDueSoon() const {
    constexpr float kSecondsAhead = 3;
    // During a burst the interval timer has already run down, so this stays true until the next
    // interval is set up.
    const bool burst =
        m_spawnState == EnemyDirectorSpawnStateID::InSpawnZone && m_spawnTimer.TimeLeft() < kSecondsAhead;
    const bool wave =
        m_onslaughtState == OnslaughtStateID::Wave ||
        (m_onslaughtState == OnslaughtStateID::BetweenWaves && m_onslaughtTimer.TimeLeft() < kSecondsAhead);
    return burst || (Scenario->HasOnslaughts && wave);
}

// The stirs in the ground of every level that the scenario sends, read as spawns come due, where the frame that
// spawned each read its pictures.
void EnemyDirector::ReadNexusesAheadWhenDue() {
    if (!AreSpawnsDueSoon()) {
        // Leaving the window clears the flag, so the pictures are read ahead again for the next
        // burst or wave.
        m_areNexusesReadAhead = false;
        return;
    }
    if (std::exchange(m_areNexusesReadAhead, true))
        return;
    // The range includes both ends: levels 1 to 3 read Nexus_Rodevor1_Root, Nexus_Rodevor2_Root
    // and Nexus_Rodevor3_Root, the names that SpawnAnEnemy chooses from.
    for (int level = Scenario->EnemyLevelsRange.Min; level <= Scenario->EnemyLevelsRange.Max; ++level)
        pictures_ahead::ReadNamedBy(fmt::format("{}{}_Root", k_NexusBaseName, level));
}

void EnemyDirector::TrySetUp() {
    // Until the new level is up, the current one is the level that was left.
    const Ref<Level> level = Game::IsLevelUp() ? DrawnObject::CurrentLevel() : nullptr;
    // The counter comes last in the condition, so only frames with a loaded level count, and
    // set-up goes ahead on the sixth of them.
    if (!level || !level->LoadComplete || ++m_firstFrameCount < kFramesBeforeSetup)
        return;
    Scenario = level->Data->EnemyScenario;
    // A level without a scenario needs no director.
    if (!Scenario)
        return Destroy(this);
    // The scenario is not part of the save and had to be fetched above, but the schedule is.
    // Computing it afresh would take the burrows still standing as the full strength and lift the
    // odds back to certainty.
    if (m_loadedFromSave)
        return;

    m_initialSpawnPointItemLevelTotal = SpawnerStrength();
    const float goodTime = level->Data->TimeTarget_Good;
    if (Scenario->HasOnslaughts) {
        const RangeF pause = Scenario->Onslaught_BetweenWaveTimeRange;
        // Must precede SetUpNextOnslaught, which resets this timer for the first pause.
        m_onslaughtTimeRange = {pause.Min * goodTime, pause.Max * goodTime};
        m_onslaughtTimer = Timer(m_onslaughtTimeRange);
        SetUpNextOnslaught();
    }
    if (Scenario->TotalEnemiesAllowed <= 0) {
        // This state also tells InitFromSaveData that a level without ordinary spawns has been set
        // up, although its interval stays 0.
        m_spawnState = EnemyDirectorSpawnStateID::FinishedNormalSpawns;
        return;
    }
    // The division is done in floats to keep fractions of a burst. With 20 enemies, 1 to 3 at
    // once, a good time of 600 seconds and a range of 0.1 to 0.9, 20 / 2 gives 10 bursts, and 480
    // / 10 puts them 48 seconds apart.
    const float bursts = static_cast<float>(Scenario->TotalEnemiesAllowed) / Scenario->SpawnAtOnceRange.Midpoint();
    m_normalSpawnIntervalSeconds =
        (goodTime * Scenario->SpawnTimerRange.Max - goodTime * Scenario->SpawnTimerRange.Min) / bursts;
    m_spawnTimer = Timer(m_normalSpawnIntervalSeconds);
}

void EnemyDirector::UpdateNormalSpawns() {
    using enum EnemyDirectorSpawnStateID;
    if (!m_spawnTimer.IsUpdateDone(Time::Delta()) || m_spawnState == FinishedNormalSpawns)
        return;
    // The end of the lead-in spawns nothing: it sizes the first burst and starts another full
    // interval.
    if (m_spawnState == LeadInToSpawnZone) {
        SetUpNextSpawnInterval();
        m_spawnState = InSpawnZone;
        return;
    }
    // Spaces the attempts within a burst 0.3 seconds apart.
    if (!m_rapidSpawnTimer.IsUpdateDone(Time::Delta()))
        return;

    if (static_cast<float>(Enemy::GetNumLivingEnemies()) > Scenario->MaxConcurrentEnemies)
        SetUpNextSpawnInterval();
    if (RollSpawnChance()) {
        SpawnAnEnemy();
        // Only real spawns count towards the scenario's total, while the line after this block
        // counts failed rolls too. A burst of 3 with one failure is over after three attempts but
        // adds 2 to the total.
        ++m_totalSpawned_Normal;
    }
    ++m_numSpawnedThisInterval;
    m_rapidSpawnTimer.Reset();
    if (m_totalSpawned_Normal >= Scenario->TotalEnemiesAllowed) {
        m_spawnState = FinishedNormalSpawns;
    } else if (m_numSpawnedThisInterval >= m_numToSpawnThisInterval) {
        SetUpNextSpawnInterval();
    }
}

void EnemyDirector::SetUpNextSpawnInterval() {
    m_spawnTimer.Reset();
    m_numSpawnedThisInterval = 0;
    // The last burst is cut to what remains: with 18 of 20 sent, a roll of 3 becomes 2.
    m_numToSpawnThisInterval =
        std::min(Scenario->SpawnAtOnceRange.Random(), Scenario->TotalEnemiesAllowed - m_totalSpawned_Normal);
}

void EnemyDirector::UpdateOnslaughts() {
    // The pause timer is also advanced during a wave, but SetUpNextOnslaught resets it, so each
    // pause is measured from the end of the wave before.
    const bool pauseOver = m_onslaughtTimer.IsUpdateDone(Time::Delta());
    if (m_onslaughtState != OnslaughtStateID::Wave) {
        if (pauseOver && m_onslaughtState == OnslaughtStateID::BetweenWaves)
            m_onslaughtState = OnslaughtStateID::Wave;
        return;
    }
    if (!m_onslaughtRapidSpawnTimer.IsUpdateDone(Time::Delta()))
        return;
    if (m_numToSpawnThisOnslaught > 0 && RollSpawnChance())
        SpawnAnEnemy();
    m_onslaughtRapidSpawnTimer.Reset();
    // Failed rolls count here as well, so clearing burrows thins a wave out but does not prolong
    // it. A wave of size 0 ends after one empty attempt.
    if (++m_numSpawned_thisOnslaught >= m_numToSpawnThisOnslaught)
        SetUpNextOnslaught();
}

void EnemyDirector::SetUpNextOnslaught() {
    m_numSpawned_thisOnslaught = 0;
    ++m_onslaughtWave;
    m_onslaughtState = OnslaughtStateID::BetweenWaves;
    m_onslaughtTimer.Reset();

    // The first wave is the bare roll, and later ones grow by a share of it, rounded down. A roll
    // of 3 with a multiplier of 0.5 gives 3 in wave 1, 3 + 1 in wave 2 and 3 + 3 in wave 3.
    const int base = Scenario->Onslaught_NumEnemiesRange.Random();
    const float growth = Scenario->Onslaught_WaveEnemyAdditiveMutliplier * static_cast<float>(m_onslaughtWave - 1);
    m_numToSpawnThisOnslaught = base + engine::TruncateToInt(growth * static_cast<float>(base));

    // Spreads the wave over its duration, counting at least one enemy so as not to divide by zero.
    // Ten enemies in 30 seconds come 3 seconds apart, varied from 1.5 to 4.5; a gap of 1 gives 0
    // to 2.5, as the lower end stops at 0.
    const float gap =
        Scenario->Onslaught_WaveDurationTimeRange.Random() / static_cast<float>(std::max(1, m_numToSpawnThisOnslaught));
    constexpr float kSpread = k_intervalVariationDuringOnslaughtWave / 2;
    m_onslaughtRapidSpawnTimer.Set(RangeF(std::max(0.0f, gap - kSpread), gap + kSpread));
}

// The chance is the share of the original strength still standing: 3 left of 6 makes every other
// attempt fail on average. With no burrows now, or none at set-up, nothing spawns, and the second
// test also guards the division.
bool EnemyDirector::RollSpawnChance() const {
    const int strength = SpawnerStrength();
    return strength > 0 && m_initialSpawnPointItemLevelTotal > 0 &&
           Globals::Chance(static_cast<float>(strength) / static_cast<float>(m_initialSpawnPointItemLevelTotal));
}

void EnemyDirector::SpawnAnEnemy() {
    // ForceAnEnemy can be called before set-up has found a scenario.
    if (!Scenario)
        return;
    const Vector2 point = PickSpawnPoint();
    DrawnObject::Create(fmt::format("{}{}_Root", k_NexusBaseName, Scenario->EnemyLevelsRange.Random()))
        ->SetRootPosition(point);
}

void EnemyDirector::Cheat_SpawnNextEnemy() {
    m_spawnTimer.TimeTravelTo(0);
    if (m_spawnState == EnemyDirectorSpawnStateID::FinishedNormalSpawns) {
        SpawnAnEnemy();
    } else {
        // Outside the finished state this only makes a burst due; the attempt still goes through
        // UpdateNormalSpawns, with its roll and its counting.
        m_spawnState = EnemyDirectorSpawnStateID::InSpawnZone;
    }
}

Shared<SaveData_EnemyDirector> EnemyDirector::GetSaveDataObject() const {
    const auto record = MakeShared<SaveData_EnemyDirector>();
    record->m_spawnState = m_spawnState;
    record->m_onslaughtState = m_onslaughtState;
    record->m_normalSpawnIntervalSeconds = m_normalSpawnIntervalSeconds;
    record->m_numToSpawnThisInterval = m_numToSpawnThisInterval;
    record->m_totalSpawned_Normal = m_totalSpawned_Normal;
    record->m_numSpawned_thisOnslaught = m_numSpawned_thisOnslaught;
    record->m_numSpawnedThisInterval = m_numSpawnedThisInterval;
    record->m_onslaughtWave = m_onslaughtWave;
    record->m_numToSpawnThisOnslaught = m_numToSpawnThisOnslaught;
    record->m_onslaughtTimeRange = m_onslaughtTimeRange.GetSaveDataObject();
    record->m_spawnTimer = m_spawnTimer.GetSaveDataObject();
    record->m_onslaughtTimer = m_onslaughtTimer.GetSaveDataObject();
    record->m_onslaughtRapidSpawnTimer = m_onslaughtRapidSpawnTimer.GetSaveDataObject();
    // Cannot be worked out again on loading, since burrows cleared before the save are gone.
    record->m_initialSpawnPointItemLevelTotal = m_initialSpawnPointItemLevelTotal;
    return record;
}

void EnemyDirector::InitFromSaveData(const Shared<SaveData_EnemyDirector>& data) {
    // A level that was saved in its first frames has no schedule yet, and must still be given one.
    const bool neverSetUp = data && data->m_spawnState == EnemyDirectorSpawnStateID::LeadInToSpawnZone &&
                            data->m_normalSpawnIntervalSeconds == 0;
    if (!data || neverSetUp)
        return;
    // Makes TrySetUp fetch the scenario but leave the values restored below alone.
    m_loadedFromSave = true;
    m_spawnState = data->m_spawnState;
    m_onslaughtState = data->m_onslaughtState;
    m_normalSpawnIntervalSeconds = data->m_normalSpawnIntervalSeconds;
    m_numToSpawnThisInterval = data->m_numToSpawnThisInterval;
    m_totalSpawned_Normal = data->m_totalSpawned_Normal;
    m_numSpawned_thisOnslaught = data->m_numSpawned_thisOnslaught;
    m_numSpawnedThisInterval = data->m_numSpawnedThisInterval;
    m_onslaughtWave = data->m_onslaughtWave;
    m_numToSpawnThisOnslaught = data->m_numToSpawnThisOnslaught;
    // A record that lacks the range or a timer keeps the director's own, as a new director has them.
    if (data->m_onslaughtTimeRange)
        m_onslaughtTimeRange = RangeF(data->m_onslaughtTimeRange);
    if (data->m_spawnTimer)
        m_spawnTimer = Timer(data->m_spawnTimer);
    if (data->m_onslaughtTimer)
        m_onslaughtTimer = Timer(data->m_onslaughtTimer);
    if (data->m_onslaughtRapidSpawnTimer)
        m_onslaughtRapidSpawnTimer = Timer(data->m_onslaughtRapidSpawnTimer);
    m_initialSpawnPointItemLevelTotal = data->m_initialSpawnPointItemLevelTotal;
}
