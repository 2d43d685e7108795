/*
 * Turns table rows into creature definitions and adds them to the shared dictionary. Both kinds of
 * creature go through BeingDefinition::LoadRow, which fills the common columns and then calls the
 * loader of the kind's own columns. Friendly creatures are read in portions over several calls,
 * with the position kept in file-level state; hostile ones are read in one go.
 */
#include "garden/creatures/creature_definitions.h"

#include "data/definitions/table_row.h"
#include "game/load_script.h"
#include "settings/text/script_localization.h"

template <class Definition>
void BeingDefinition::LoadRow(const TableRow& row, MatchObjectDefinitionTypeID type,
                              void (Definition::*loadOwnColumns)(const TableRow&)) {
    row.Read([&](const TableRow& read) {
        // A row without a prefab is skipped entirely, so it leaves no definition behind.
        if (!read["Prefab"].HasValue())
            return;
        const auto definition = MakeShared<Definition>();
        definition->LoadRowBaseData(read, type == MatchObjectDefinitionTypeID::Monster);
        definition->Type = type;
        std::invoke(loadOwnColumns, *definition, read);
        // Set after all columns are read, so these two values hold for every creature whatever the
        // row says.
        definition->RequiresCellPlacement = false;
        definition->ImmuneToDeathComponent = true;
        AddDefinitionToDictionary(definition);
    });
}

namespace {

// The table of friendly creatures while it is read; its rows are made only as they are read.
std::optional<TableRows> s_monsterRows;
// Index of the next row to read; it has meaning only while the table above is held, and starts at
// 0 with each new table.
int s_nextMonsterRow = 0;

} // namespace

// Call this repeatedly until the state says that all is loaded. A table of 70 rows takes three
// calls, of 32, 32 and 6 rows; an empty one is done in the first.
void MonsterDefinition::LoadMonsterDefs(DataLoadStateID& state, float& progress) {
    if (!s_monsterRows) {
        const char* const tables[] = {k_DataResourceFileNames};
        s_monsterRows.emplace(tables);
        s_nextMonsterRow = 0;
    }
    try {
        for (int read = 0; read < k_rowsToLoadPerFrame && s_nextMonsterRow < s_monsterRows->Count(); ++read)
            LoadRow(s_monsterRows->Row(s_nextMonsterRow++), MatchObjectDefinitionTypeID::Monster,
                    &MonsterDefinition::LoadRowMonsterData);
    } catch (...) {
        // The step ends here, as it would have ended with the whole table read at once.
        s_monsterRows.reset();
        // The table is dropped before the error is passed on, so a later call starts again from
        // the first row.
        throw;
    }
    // Worked out before the reset, because the row count can't be asked for once the table is
    // gone.
    const bool done = s_nextMonsterRow == s_monsterRows->Count();
    if (done)
        s_monsterRows.reset();
    state = done ? DataLoadStateID::AllDataLoaded : DataLoadStateID::MoreDataToLoad;
    progress = done ? 1 : 0;
}

void MonsterDefinition::LoadRowMonsterData(const TableRow& row) {
    Harvests = row["Harvests"].Bool();
    HarvestSpeedMultiplier = row["Harvest Multiplier"].Float();
    WalkSpeed = row["Walk Speed"].Float() * WalkSpeed_Multiplier;
    // Built on the walking speed that is already multiplied, so it must come after it: a cell of 2
    // gives 3 for walking and 6 for fast.
    FastSpeed = WalkSpeed * k_fastSpeedMultiplierOnWalkSpeed;
    CarrySpeed = row["Carry Speed"].Float() * CarrySpeed_Multiplier;
    MonsterType = row["Type"].Enum<MonsterTypeID>();
    WorkCapacity = row["Work Capacity"].Int32();
    // An empty cell keeps the default of 1.
    if (const ExcelCell& multiplier = row["Build Multiplier"]; multiplier.HasValue())
        BuildSpeedMultiplier = multiplier.Float();
}

std::string MonsterDefinition::InfoPanelHeadlineText() const {
    const std::string headline = BeingDefinition::InfoPanelHeadlineText();
    return MonsterType == MonsterTypeID::Normal ? headline : headline + " " + GetMonsterTypeLocalizedString();
}

std::string MonsterDefinition::GetMonsterTypeLocalizedString() const {
    // Relies on the order of the enum: a type placed between Harvester and Trophy also needs a
    // text under its own name, and one outside them gives an empty string.
    const bool hasName = MonsterType >= MonsterTypeID::Harvester && MonsterType <= MonsterTypeID::Trophy;
    return hasName ? ScriptLocalization::Get("Script/DragonType_" + EnumName(MonsterType)) : "";
}

void EnemyDefinition::LoadEnemyDefs() {
    for (const TableRow& row : TableRow::CopyAll(k_DataResourceFileName))
        LoadRow(row, MatchObjectDefinitionTypeID::Enemy, &EnemyDefinition::LoadRowEnemyData);
}

void EnemyDefinition::LoadRowEnemyData(const TableRow& row) {
    // Both speeds are taken from the table as they stand, without the multipliers used for
    // friendly creatures.
    WalkSpeed = row["Move Speed (Normal)"].Float();
    FastSpeed = row["Move Speed (Fast)"].Float();
    IdleTimeRange = row["Idle Time Range Seconds"].RangeF();
    Chance_EvilAction = row["Evil Action Chance"].Float();
    AttackObjectRange = row["Attack Object Range"].Float();
    ChannelSpellPrefabEffectName = row["Channel Spell Particle Prefab"].String();

    // The weight cell decides whether the enemy has this misdeed at all. When it is empty, the
    // flag stays false and the related columns are not read; the two blocks below work the same
    // way.
    if (const ExcelCell& weight = row["Break Obj: Weight"]; weight.HasValue()) {
        Breaks = true;
        Weight_Break = weight.Float();
        Break_UpToLevel = row["Break Obj: Up to Level"].Int32();
        SecondsToAttackForRange = row["Break Obj: Seconds to Attack For"].RangeF();
    }
    if (const ExcelCell& weight = row["Kill Tile: Weight"]; weight.HasValue()) {
        KillsTiles = true;
        Weight_KillTile = weight.Float();
        KillTile_UpToLevel = row["Kill Tile: Death Level"].Int32();
        KillTile_Seconds = row["Kill Tile: Seconds"].Float();
    }
    if (const ExcelCell& weight = row["Steal: Weight"]; weight.HasValue()) {
        Steals = true;
        Weight_Steal = weight.Float();
        Steal_UpToLevel = row["Steal: Up To Level"].Int32();
        Steal_SecondsPerLevel = row["Steal: Secs per Item Level"].Float();
    }
}
