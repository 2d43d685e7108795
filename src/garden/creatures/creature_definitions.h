#pragma once

#include "data/definitions/match_object_definition.h"

// What every creature's definition has. Speeds are world units a second.
class BeingDefinition : public MatchObjectDefinition {
public:
    static constexpr float k_WanderSpeedFactor = 0.65f;

    float WalkSpeed = 0;
    float FastSpeed = 0;
    float CarrySpeed = 0;

protected:
    // Adds a definition for the row when it names a template.
    template <class Definition>
    static void LoadRow(const TableRow& row, MatchObjectDefinitionTypeID type,
                        void (Definition::*loadOwnColumns)(const TableRow&));
};

// A row of the table of friendly creatures.
class MonsterDefinition : public BeingDefinition {
public:
    static constexpr auto k_DataResourceFileNames = "Monster_Definitions";
    static constexpr float k_fastSpeedMultiplierOnWalkSpeed = 2;
    static constexpr float WalkSpeed_Multiplier = 1.5f;
    static constexpr float CarrySpeed_Multiplier = 1.5f;

    static constexpr int k_rowsToLoadPerFrame = 32;

    // Reads the next rows of the table, a share a frame, until `state` says that all are read. `progress` stays 0
    // until then, so that the loading bar moves as it would if the table were read at once.
    static void LoadMonsterDefs(DataLoadStateID& state, float& progress);
    void LoadRowMonsterData(const TableRow& row);

    std::string InfoPanelHeadlineText() const override;
    // Empty for the types that have no name of their own.
    std::string GetMonsterTypeLocalizedString() const;

    MonsterTypeID MonsterType = MonsterTypeID::NONE;
    bool Harvests = false;
    float HarvestSpeedMultiplier = 1;
    float BuildSpeedMultiplier = 1;
    int WorkCapacity = 0;
};

// A row of the table of hostile creatures.
class EnemyDefinition : public BeingDefinition {
public:
    static constexpr auto k_DataResourceFileName = "Enemy_Definitions";

    static void LoadEnemyDefs();
    void LoadRowEnemyData(const TableRow& row);

    RangeF IdleTimeRange;
    float Chance_EvilAction = 0;
    float AttackObjectRange = 0; // its reach when it kills a cell
    std::string ChannelSpellPrefabEffectName;

    bool Breaks = false;
    float Weight_Break = 0;
    int Break_UpToLevel = 0;
    RangeF SecondsToAttackForRange;

    bool KillsTiles = false;
    float Weight_KillTile = 0;
    int KillTile_UpToLevel = 0;
    float KillTile_Seconds = 0;

    // Stealing is drawn like the other misdeeds, but no enemy knows how.
    bool Steals = false;
    float Weight_Steal = 0;
    int Steal_UpToLevel = 0;
    float Steal_SecondsPerLevel = 0;
};
