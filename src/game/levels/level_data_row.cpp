// Reading a row of the level table.

#include "core/formats/excel_cell.h"
#include "core/time/timer.h"
#include "data/definitions/match_object_definition.h"
#include "data/loot/wind_loot.h"
#include "game/levels/level_data.h"
#include "garden/creatures/enemy_director.h"

namespace {

constexpr int kLevelCompleteSounds = 5;

// Checks for the column before indexing, so a table without it stops the read with an exception
// that names the header. A column that exists but has an empty cell passes; callers that need a
// value test HasValue themselves.
const ExcelCell& Required(const ExcelRow& row, std::string_view header) {
    if (!row.HasColumn(header))
        throw std::runtime_error(fmt::format("the column '{}' is missing", header));
    return row[header];
}

// From the columns "<name> Mins" and "<name> Secs".
float Seconds(const ExcelRow& row, const std::string& name) {
    // The header is built by appending " Mins" and " Secs" with their leading space, so "v1" reads
    // the cells "v1 Mins" and "v1 Secs".
    return Timer::GetSeconds(0, row[name + " Mins"].Float(), row[name + " Secs"].Float());
}

LevelData::Definition ObjectIn(const ExcelRow& row, std::string_view header) {
    return MatchObjectDefinition::GetDefinition(row[header].String());
}

} // namespace

// The order matters: ReadBasics sets IsAHomeArea and IsChallenge, which decide the next two steps,
// and ReadTargets fills the time targets that ReadChallenge passes on. The save data is loaded
// last, when LevelID and the other columns are in place.
LevelData::LevelData(const ExcelRow& row) {
    ReadBasics(row);
    // A home area has no time or score targets, so those members keep their initial values.
    if (!IsAHomeArea)
        ReadTargets(row);
    if (IsChallenge)
        ReadChallenge(row);
    // An empty cell leaves the member's own default in place instead of overwriting it.
    if (row["Challenge Secs Inc"].HasValue())
        ChallengeTimeLimitSecondsPurchase = row["Challenge Secs Inc"].Float();
    ReadCamera(row);
    EnemyScenario = EnemyScenarioDefinition::Scenarios[row["Enemy Scenario ID"].String()];
    ReadLoot(row);

    LoadSaveFileData();
    TryLoadHomeStats();
}

void LevelData::ReadBasics(const ExcelRow& row) {
    // In this method only these two columns go through Required: without an id or a map version no
    // row can be built.
    LevelID = Required(row, "Level ID").String();
    MapVersion = Required(row, "Ver").Int32();
    LevelChainNumber = row["Chain #"].String();
    LevelCompletion_PrefabName = row["Level Completion: Prefab Needed"].String();
    LevelCompletion_PrefabAmount = row["Level Completion: Prefab Count"].Int32();
    MusicTrackIndex = row["Music"].Int32();
    m_locKey_levelBanner = row["Key - Banner"].String();
    m_locKey_nameOnMapOverride = row["Key - Map Name Override"].String();
    IsAHomeArea = row["Is a Home Area"].Bool();
    IsChallenge = row["Challenge?"].Bool();
    IsSecret = row["Secret?"].Bool();
    IsTest = row["Test?"].Bool();
    // The column is worded as a negative, so a true cell turns saving off.
    Saves = !row["Don't Save?"].Bool();
    StartsVisible = row["Starts Visible"].Bool();
    LevelLootPrefix = row["Level Loot Prefix"].String();
    EnergyCost = row["Energy Cost"].Int32();
    TomeTipID = row["Tome Tip"].String();
    ShowArrowOnTomeTip = row["Show Arrow on Tome Tip"].Bool();
    LevelStartTipID = row["Level Start Tip"].String();
    m_levelUnlockIDs = row["LevelUnlocks"].StringArray();
    // The cell holds the number of the enumerator, so renumbering EventTypeID changes the meaning
    // of rows already written.
    EventType = static_cast<EventTypeID>(row["Event Type"].Int32());
    RodevorTowerID = row["Rodevor Tower ID"].String();
    m_goalRewardPrefab = row["Goal Reward Prefab"].String();
    ShopTags = row["Shop Tags"].StringArray();

    const int sound = row["Level Complete Sound Index"].Int32();
    // Only 1 to 5 are kept. A cell of 5 stays 5, while 0, 6 or a negative number becomes 1.
    LevelCompleteSoundIndex = sound >= 1 && sound <= kLevelCompleteSounds ? sound : 1;
}

void LevelData::ReadTargets(const ExcelRow& row) {
    TimeTarget_Good = Seconds(row, "Good");
    TimeTarget_Great = Seconds(row, "Great");
    TimeTarget_Epic = Seconds(row, "Epic");
    ScoreTarget_Good = row["Good Score"].Int32();
    ScoreTarget_Great = row["Great Score"].Int32();
    ScoreTarget_Epic = row["Epic Score"].Int32();
}

void LevelData::ReadChallenge(const ExcelRow& row) {
    using enum ChallengeLevelDifficultyID;
    // This one limit goes to all three difficulties as well as to the separate version 1 data.
    const float v1TimeLimit = Seconds(row, "v1");
    // The entries run from Level1 to Level3, and each takes the matching target from ReadTargets:
    // Good, Great, then Epic.
    ChallengeData = {
        MakeShared<ChallengeLevelData>(row, "1", TimeTarget_Good, Level1, v1TimeLimit),
        MakeShared<ChallengeLevelData>(row, "2", TimeTarget_Great, Level2, v1TimeLimit),
        MakeShared<ChallengeLevelData>(row, "3", TimeTarget_Epic, Level3, v1TimeLimit),
    };
    // Built empty and then filled through Init, because its reward and dupe cost come from the
    // "v1" columns. The time limit is passed twice, as the first and the last argument.
    ChallengeData_Version1 = MakeShared<ChallengeLevelData>();
    ChallengeData_Version1->Init(v1TimeLimit, row["v1 Reward"].String(), row["v1 Dupe Cost"].Int32(), Level1,
                                 v1TimeLimit);
}

void LevelData::ReadCamera(const ExcelRow& row) {
    // The tests stop at the first that fails, so "Start Y" and "Zoom 16x9" must exist as columns
    // only when a row fills "Start X". If one of the three cells is empty, no start camera is set.
    if (!row["Start X"].HasValue() || !Required(row, "Start Y").HasValue() || !Required(row, "Zoom 16x9").HasValue())
        return;
    StartCameraVars = {row["Start X"].Float(), row["Start Y"].Float(), row["Zoom 16x9"].Float()};
    StartZoom4x3Override = Required(row, "Zoom 4x3").Float();
    // Set after the values are read, so the flag tells that StartCameraVars came from the row.
    HasStartCameraVars = true;
}

void LevelData::ReadLoot(const ExcelRow& row) {
    if (row["Wind Loot"].HasValue())
        WindLootData = MakeShared<WindLoot>(row);
    // A prefix of "Camp" gives "CampT1" to "CampT3" for the basic size and "CampT1_Big" to
    // "CampT3_Big" for the big one. With no prefix both lists stay as they were.
    if (const std::string& prefix = row["Timed Chest Prefix"].String(); !prefix.empty()) {
        TimedChests_BasicSize = {prefix + "T1", prefix + "T2", prefix + "T3"};
        TimedChests_BigSize = {prefix + "T1_Big", prefix + "T2_Big", prefix + "T3_Big"};
    }
    FreeRewardEgg = ObjectIn(row, "Basic Reward Egg");
    RareRewardEgg = ObjectIn(row, "Rare Reward Egg");
    FreeCoin1 = ObjectIn(row, "Free Coin 1");
    FreeCoin_CountRange = row["Free Coin Count Range"].RangeI();
    FreeReward_Chance1 = ObjectIn(row, "Free Reward Chance 1");
    FreeReward_Chance2 = ObjectIn(row, "Free Reward Chance 2");
    PremiumReward = ObjectIn(row, "Premium Loot");
    // The chance column is demanded only from a row that names premium loot.
    if (row["Premium Loot"].HasValue())
        PremiumRewardChance = Required(row, "Premium Loot Chance").Float();
    CreationLootDisabled = row["Disable Creation Loot?"].Bool();
    EliteReward_Nest = ObjectIn(row, "Elite Reward: Egg Nest");
    ExaltedReward_Nest = ObjectIn(row, "Exalted Reward: Egg Nest");
    MaxFreeLoot = row["Max Free Loot"].Int32();
    LevelProgressReward1 = row["Progress Reward 1"].String();
}
