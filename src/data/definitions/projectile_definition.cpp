/*
 * Turns each row of "Projectiles" into a definition and files it under its id in the shared
 * `Definitions`, where `TryGetDef` finds it.
 */
#include "data/definitions/projectile_definition.h"

#include "data/definitions/table_row.h"

ProjectileDefinition::ProjectileDefinition(const ExcelRow& row) {
    ID = row["Projectile ID"].String();
    PrefabName = row["Prefab"].String();
    HitParticleEffectPrefabName = row["Hit Effect Prefab"].String();
    MoveSpeed = row["Move Speed"].Float();
    SecondsToReload = row["Reload Seconds"].Float();
    DamagePerHit = row["Damage per Hit"].Float();

    const float secondsToFire = row["Seconds to Fire"].Float();
    const float deviation = row["Seconds to Fire Deviation"].Float();
    // The table gives a middle and a deviation: 1.5 with 0.25 becomes 1.25 to 1.75.
    SecondsToFireRange = {secondsToFire - deviation, secondsToFire + deviation};
    BulletsPerShot = row["Bullets per Shot"].Int32();
    // `HasMultishot` reads `BulletsPerShot`, so that must be set first. With 1 bullet the delay
    // stays 0, whatever the cell says.
    MultishotDelay = HasMultishot() ? row["Multishot Delay"].Float() : 0;

    _sfxChamberRef = row["SFX - Chamber"].String();
    _sfxInChamberLoopRef = row["SFX - Loop"].String();
    _sfxShootRef = row["SFX - Shoot"].String();
    _sfxHitTargetRef = row["SFX - Hit"].String();
}

void ProjectileDefinition::LoadProjectileDefinitions() {
    TableRow::ForEach("Projectiles", [](const TableRow& row) {
        // Rows without an id are skipped.
        if (const ExcelCell& id = row["Projectile ID"]; id.HasValue())
            Definitions.Set(id.String(), MakeShared<ProjectileDefinition>(row));
    });
}
