#pragma once

#include "core/containers/range.h"
#include "core/containers/uber_dictionary.h"
#include "engine/prelude.h"

#include <string>

class ExcelRow;

// What a creature or an enemy shoots: a row of "Projectiles".
class ProjectileDefinition {
public:
    explicit ProjectileDefinition(const ExcelRow& row);

    static void LoadProjectileDefinitions();
    // Null for an unknown id.
    static Shared<ProjectileDefinition> TryGetDef(std::string_view id) { return Definitions[id]; }
    static inline UberDictionary<std::string, Shared<ProjectileDefinition>> Definitions{"Projectiles"};

    bool HasMultishot() const { return BulletsPerShot > 1; }
    // The names of its sounds, any of which may be empty.
    const std::string& SFX_Chamber() const { return _sfxChamberRef; }
    const std::string& SFX_InChamberLoop() const { return _sfxInChamberLoopRef; }
    const std::string& SFX_Shoot() const { return _sfxShootRef; }
    const std::string& SFX_HitTarget() const { return _sfxHitTargetRef; }

    std::string ID;
    std::string PrefabName;
    std::string HitParticleEffectPrefabName;
    float MoveSpeed = 0;
    float SecondsToReload = 0;
    RangeF SecondsToFireRange; // from readying a shot to firing it
    int BulletsPerShot = 0;
    float MultishotDelay = 0;
    float DamagePerHit = 0;

private:
    std::string _sfxChamberRef;
    std::string _sfxInChamberLoopRef;
    std::string _sfxShootRef;
    std::string _sfxHitTargetRef;
};
