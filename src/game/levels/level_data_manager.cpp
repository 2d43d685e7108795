/*
 * Builds the level table from its sheets and keeps the star totals over its rows. Loading goes in
 * a fixed order: the sheets fill the static map, the rows are linked to one another, and then the
 * tally walks the finished map. The queries further down scan that same map or read those totals,
 * so they depend on a load having run. Before one, the counts are zero and the best home falls
 * back to a fixed id.
 */
#include "game/levels/level_data_manager.h"

#include "data/definitions/match_object_definition.h"
#include "data/definitions/table_row.h"
#include "economy/currencies.h"
#include "engine/values/numbers.h"
#include "game/game.h"
#include "game/levels/level_data.h"
#include "progress/achievements/google_achievement_manager.h"
#include "services/save/home_records.h"

namespace {

constexpr auto kFirstHome = "MonsterHouse_1";

// `liveHome` is counted by its goals as they stand, and any other home by its saved statistics.
void TallyStars(const Shared<LevelData>& liveHome) {
    // Summed in locals and assigned at the end, so a repeated tally replaces the totals instead of
    // adding to them.
    int levelStars = 0;
    int homeStars = 0;
    for (const auto& [id, row] : LevelDataManager::LevelData_) {
        // The live home is matched first, so its saved stars are not counted on top of its goals.
        if (liveHome && id == liveHome->LevelID)
            homeStars += liveHome->GoalsCompleteInAllChains();
        else if (row->IsAHomeArea && row->HomeStats)
            homeStars += row->HomeStats->m_starsEarned;
        else
            levelStars += row->CombinedStarTotal();
    }
    LevelDataManager::TotalLevelStarsEarned = levelStars;
    LevelDataManager::TotalHomeStarsEarned = homeStars;
}

// Takes the first home in map order that has statistics. Callers must handle null, which means
// that no home has any.
Shared<SaveData_HomeStats> FirstHomeStats() {
    for (const auto& [id, row] : LevelDataManager::LevelData_) {
        if (row->IsAHomeArea && row->HomeStats)
            return row->HomeStats;
    }
    return nullptr;
}

} // namespace

void LevelDataManager::LoadLevelData() {
    LoadSheet();
    ReTallyNumStarsEarned();
}

void LevelDataManager::LoadSheet(TablesAhead* ahead) {
    const auto read = [](const TableRow& row) {
        // A row whose id cell is blank is skipped and makes no level.
        if (const ExcelCell& id = row.Required("Level ID"); id.HasValue())
            LevelData_.Set(id.String(), MakeShared<LevelData>(row));
    };
    for (const char* sheet : k_DataResourceFileName) {
        // Owns the rows read here, so that they outlive the loop over them. It stays empty when
        // `ahead` supplies the sheet.
        std::vector<TableRow> taken;
        for (const TableRow& row : ahead ? ahead->Take(sheet) : (taken = TableRow::TakeAll(sheet)))
            row.Read(read);
    }
    // Linking waits for both sheets, because a level can only be linked to rows that are already
    // in the map.
    for (const auto& [id, row] : LevelData_)
        row->PostLoadProcess();
}

void LevelDataManager::ReloadFromSave(TablesAhead* ahead) {
    // The goal loader counts these up, so without the reset its next run would add to the old
    // figures: 90 possible stars would become 180.
    TotalLevelStarsPossible = 0;
    TotalHomeStarsPossible = 0;
    LevelData_.Clear();
    LevelIndexInfoDict.Clear();
    LevelPageDataDict.Clear();
    LoadSheet(ahead);
    ReLoadFromSaveTallyNumStarsEarned();
}

void LevelDataManager::ReTallyNumStarsEarned() {
    // Kept so that only a rise is reported: going from 24 to 25 sends 25, while an unchanged or
    // lower total sends nothing.
    const int before = TotalStarsEarned();
    TallyStars(Game::InAHomeArea() ? Game::CurrentLevelData() : nullptr);
    if (TotalStarsEarned() > before)
        GoogleAchievementManager::Instance().UpdateGoogleAchievement_Star(TotalStarsEarned());
    Currencies::UpdateShopPips();
}

void LevelDataManager::ReLoadFromSaveTallyNumStarsEarned() {
    // No live home is passed, since the new rows have no goals until the goal loader runs again.
    // Homes count by their saved stars.
    TallyStars(nullptr);
    Currencies::UpdateShopPips();
}

int LevelDataManager::GetNumLevelsWon() {
    return static_cast<int>(
        std::ranges::count_if(LevelData_, [](const auto& entry) { return entry.second->EverCompleted(); }));
}

// Narrower than GetNumLevelsWon, which also counts homes and event levels with a win.
bool LevelDataManager::AnIsleWon() {
    return std::ranges::any_of(
        LevelData_, [](const auto& entry) { return entry.second->IsPassLevel() && entry.second->EverCompleted(); });
}

int LevelDataManager::GetTotalDragonPowerInAllCamps() {
    int power = 0;
    for (const auto& [id, row] : LevelData_) {
        if (row->IsAHomeArea && row->HomeStats)
            power += row->HomeStats->m_dragonPower;
    }
    return power;
}

std::string LevelDataManager::GetIdOfBestHome() {
    const Shared<SaveData_HomeStats> stats = FirstHomeStats();
    return stats ? stats->m_bestHomeId : kFirstHome;
}

int LevelDataManager::GetBestHomeDiscount() {
    // Here the discount comes from the best home's definition, cut to a whole number (12.9 gives
    // 12), or is 0 without a definition. Elsewhere the saved figure is used.
    if (Game::InAHomeArea() || Game::GameState == GameStateID::InLevel) {
        const auto home = MatchObjectDefinition::GetDefinition(GetIdOfBestHome());
        return home ? engine::TruncateToInt(home->FloatRegister3) : 0;
    }
    const Shared<SaveData_HomeStats> stats = FirstHomeStats();
    return stats ? stats->m_homeSleepDiscount : 0;
}

int LevelDataManager::GetNumPickAndChooseRewardsAllowed() {
    // Each of these totals allows one more.
    constexpr std::array kStars{1, 25, 50, 75, 100, 150, 200, 300};
    // The index of the first threshold above the total equals the number reached. With 60 stars
    // that is 75 at index 3, so 2 + 3 = 5 are allowed; exactly 25 counts as reached. From 300 on,
    // all eight give the maximum of 10.
    const auto reached = std::ranges::upper_bound(kStars, TotalStarsEarned()) - kStars.begin();
    return k_minPickAndChooseRewardsAllowed + static_cast<int>(reached);
}
