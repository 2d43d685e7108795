/*
 * Reads the loot-spawning columns of an object's row; optional cells replace a default only when
 * they hold a value.
 */
#include "data/definitions/spawn_behavior_definition.h"

#include "core/formats/excel_cell.h"

SpawnBehaviorDefinition::SpawnBehaviorDefinition(const ExcelRow& row)
    : SpawnPulseSecondsRange(row["Loot Spawn Pulse Time Range"].RangeF()),
      SuppressSpawnSwoop(row["Loot Spawn Suppress Swoop"].Bool()),
      ShowProgressBar(row["Loot Spawn Show Progress Bar"].Bool()),
      SpawnRadius(row["Loot Spawn Radius"].Int32()),
      _spawnNearby_LootTableRef(row["Loot Spawn Nearby"].String()) {
    // A blank cell leaves the range at 1 to 1, one drop in each pulse.
    if (const ExcelCell& count = row["Loot Spawn Count Range"]; count.HasValue())
        SpawnCountPerPulse = count.RangeI();
    // A blank cell leaves -1, which `HasInfiniteSpawns` reads as endless; a written 0 is not
    // endless.
    if (const ExcelCell& charges = row["Loot Spawn Cycle Charges"]; charges.HasValue())
        SpawnCycleCharges = charges.Int32();
    if (const ExcelCell& sound = row["Loot Spawn SFX"]; sound.HasValue())
        _sfxSpawnItemRef = MakeShared<AudioClipRef>(sound.String(), false);
}

// Null when the row named no sound.
Shared<engine::AudioClip> SpawnBehaviorDefinition::SFX_SpawnItem() const {
    return _sfxSpawnItemRef ? _sfxSpawnItemRef->AudioClip() : nullptr;
}
