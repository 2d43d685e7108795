#pragma once

#include "core/containers/range.h"
#include "core/time/timer.h"
#include "engine/prelude.h"

class DrawnObject;
class ExcelRow;
class LootTable;

// Loot that the wind blows across a level, in waves with a pause between them. Always made with `MakeShared`.
class WindLoot : public engine::SharedObject {
public:
    static constexpr RangeF s_campAllAsleepWaveTimerRange{6, 120};
    static constexpr auto flyADWindLoot = "FlyAD_Root";

    // From a level's row.
    explicit WindLoot(const ExcelRow& row);

    void InitForNewLevel();
    void Update();
    // Shortens a long pause, so that a player whose creatures all sleep has something to do.
    void AllCampMonstersAsleep();

    Task<> SpawnAWindLootItem();
    Task<> CreateFlyADItem();
    void DecrementSpawnCount();
    void ResetSpawnCountForNewWave() { m_spawnsLeftThisWave = m_countPerWave_Range.Random(); }
    void CheckForCampSnoozeTime();

    Shared<LootTable> m_loot;

private:
    static bool IsCalm();
    void Blow(const Ref<DrawnObject>& item) const;

    RangeF m_speed_Range;
    RangeF m_secondDelayBetweenSpawns_Range;
    RangeI m_countPerWave_Range;
    RangeF m_secondDelayBetweenWaves_Range;
    int m_spawnsLeftThisWave = 0;
    Timer m_spawnTimer;
    Timer m_waveTimer;
    bool m_inWaveDelay = false;
    Task<> m_advertItem; // no other item comes while this is being made
};
