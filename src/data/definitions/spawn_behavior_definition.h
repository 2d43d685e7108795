#pragma once

#include "core/containers/range.h"
#include "data/loot/loot_table_ref.h"
#include "settings/audio/audio_clip_ref.h"

class ExcelRow;

// How a kind of object spawns loot around itself: a few drops in each pulse, until its charges are spent.
class SpawnBehaviorDefinition {
public:
    SpawnBehaviorDefinition() = default;
    explicit SpawnBehaviorDefinition(const ExcelRow& row);

    Shared<LootTable> SpawnNearby_LootTable() const { return _spawnNearby_LootTableRef.LootTable(); }
    Shared<engine::AudioClip> SFX_SpawnItem() const;
    bool HasInfiniteSpawns() const { return SpawnCycleCharges < 0; }

    RangeI SpawnCountPerPulse{1, 1};
    RangeF SpawnPulseSecondsRange;
    bool SuppressSpawnSwoop = false;
    bool ShowProgressBar = false;
    int SpawnRadius = 0;
    int SpawnCycleCharges = -1;

private:
    LootTableRef _spawnNearby_LootTableRef;
    Shared<AudioClipRef> _sfxSpawnItemRef;
};
