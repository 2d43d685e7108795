/*
 * Loads the goal sheets into the levels and puts saved progress back onto the goals. Each row
 * becomes one Goal, entered in its level's ID map, in the level list that fits its kind, and in
 * AllGoals. The rows can be read in one go, with goals made ahead, or in shares over several
 * calls; these ways meet in LoadRowData. Saved records are matched by local ID, so the sheets must
 * be loaded before any save is applied. Goals are shared objects, and the lists handed out refer
 * to the same ones that the levels hold.
 */
#include "progress/goals/goal_manager.h"

#include "data/definitions/table_row.h"
#include "game/game.h"
#include "game/levels/level.h"
#include "game/levels/level_data.h"
#include "game/levels/level_data_manager.h"
#include "game/load_script.h"
#include "progress/goals/game_action_handler.h"
#include "progress/goals/goal.h"
#include "services/save/level_records.h"
#include "services/save/qz_save_load.h"

#include <utility>

namespace {

// A goal that stands in more than one of these lists is reset more than once, which changes
// nothing, since Reset sets fixed values.
void ResetAll(const LevelData& level) {
    for (const Shared<Goal>& goal : level.ActiveStarGoals)
        goal->Reset();
    for (const auto& [group, goal] : level.FogGoals)
        goal->Reset();
    for (const auto& [id, chain] : level.ChainGoals)
        std::ranges::for_each(chain, [](const Shared<Goal>& goal) { goal->Reset(); });
}

// Holds one reading at a time; a newer one replaces it, whichever level it was for.
Shared<QzSaveLoad::GoalsReading>& SavedGoalsReadAhead() {
    static Shared<QzSaveLoad::GoalsReading> reading;
    return reading;
}

// Visits each of a level's goals that its save has a record of. Only the goals are taken from the save, from their
// reading ahead where that read what is stored now.
void ForEachSavedGoal(const std::string& levelID,
                      const std::function<void(Goal&, const Shared<SaveData_Goal>&)>& visit) {
    const Shared<LevelData> level = LevelDataManager::Get(levelID);
    // Taken out of its place even if the level turns out to be unknown, so one reading does not
    // serve two loads.
    Shared<QzSaveLoad::GoalsReading> ahead = std::exchange(SavedGoalsReadAhead(), nullptr);
    const Shared<SaveData_Level> save = level ? QzSaveLoad::LoadLevelGoals(levelID, ahead) : nullptr;
    if (!save)
        return;
    for (const Shared<SaveData_Goal>& record : save->m_goals) {
        // A record whose goal is no longer in the sheet is passed over. A goal without a record is
        // not visited and keeps its state.
        if (const Shared<Goal> goal = level->AllGoalsIDMap[record->m_localID])
            visit(*goal, record);
    }
}

} // namespace

// LoadGoals does not come through here, so loading the sheets again that way adds no second
// subscription.
void GoalManager::Init() {
    using Listener = GameActionHandler::ActionDelegate;
    GameActionHandler::OnAction.Subscribe(static_cast<Listener>(PrefabBasedGoalAction));
    GameActionHandler::OnAction.Subscribe(static_cast<Listener>(CategoryBasedGoalAction));
}

// Only AllGoals is emptied here; the levels' own lists and the star totals, to which LoadRowData
// adds, are not.
void GoalManager::LoadGoals(TablesAhead* ahead) {
    AllGoals.clear();
    LoadSheet(ahead);
}

void GoalManager::LoadSheet(TablesAhead* ahead) {
    // The sheets are copied, because a reload reads them again: it takes them from the configuration that it reads
    // afresh.
    for (const char* sheet : k_DataResourceFileName) {
        if (!ahead) {
            for (const TableRow& row : TableRow::CopyAll(sheet))
                row.Read([](const TableRow& row) { LoadRowData(row); });
            continue;
        }
        const auto [rows, made] = ahead->TakeWithMade(sheet);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // Rows and made goals are paired by position. Where the second list is shorter, the
            // goal is made from its row instead. A pointer is passed because LoadRowData takes the
            // goal out of its entry.
            TablesAhead::MadeFromRow* goal = i < made.size() ? &made[i] : nullptr;
            rows[i].Read([goal](const TableRow& row) { LoadRowData(row, goal); });
        }
    }
}

// The maker only constructs the goal and does not touch a level; entering it there is left to
// LoadRowData. The array is static, so the returned span stays valid.
std::span<const TablesAhead::Maker> GoalManager::MakersAhead() {
    static constexpr auto make = [](const TableRow& row) -> std::shared_ptr<void> {
        return MakeShared<Goal>(row).Pointer();
    };
    static constexpr std::array<TablesAhead::Maker, k_DataResourceFileName.size()> makers = [] {
        std::array<TablesAhead::Maker, k_DataResourceFileName.size()> all{};
        for (std::size_t i = 0; i < all.size(); ++i)
            all[i] = {k_DataResourceFileName[i], make};
        return all;
    }();
    return makers;
}

// The first call only prepares, and each later one reads up to 60 rows. With 150 rows, the next
// three calls stop at 60, 120 and 150 and report 0.4, 0.8 and 1.
void GoalManager::InitAndLoadGoalsInShares(DataLoadStateID& state, float& progress) {
    // A share of the rows costs some 1.8 million instructions, and copying the sheets 1.3 million.
    constexpr int kRowsAShare = 60;
    // These keep the place between calls, and whether rows is set tells if a load is under way.
    static std::optional<TableRows> rows;
    static int next = 0;
    if (!rows) {
        Init();
        AllGoals.clear();
        rows.emplace(k_DataResourceFileName, true);
        next = 0;
        state = DataLoadStateID::MoreDataToLoad;
        progress = 0;
        return;
    }
    for (const int end = std::min(next + kRowsAShare, rows->Count()); next < end; ++next)
        rows->Row(next).Read([](const TableRow& row) { LoadRowData(row); });
    // Without any rows the progress is set to 1 directly, which avoids dividing by zero, and the
    // state below becomes AllDataLoaded at once.
    progress = rows->IsEmpty() ? 1 : static_cast<float>(next) / static_cast<float>(rows->Count());
    state = next < rows->Count() ? DataLoadStateID::MoreDataToLoad : DataLoadStateID::AllDataLoaded;
    // Frees the rows and ends the load. A further call would start again from Init, so the caller
    // must stop at AllDataLoaded.
    if (state == DataLoadStateID::AllDataLoaded)
        rows.reset();
}

// A row for an unknown level is dropped first, so a failure in making its goal ahead is not raised
// either.
void GoalManager::LoadRowData(const ExcelRow& row, TablesAhead::MadeFromRow* made) {
    const Shared<LevelData> level = LevelDataManager::Get(row["Level ID"].String());
    if (!level)
        return;
    // An error met while the goal was made ahead is thrown here, where the row is loaded, just as
    // making it now would have thrown. The exchange clears it from the entry.
    if (made && made->failure)
        std::rethrow_exception(std::exchange(made->failure, nullptr));
    const Shared<Goal> goal = made && made->made ? Shared<Goal>(std::static_pointer_cast<Goal>(std::move(made->made)))
                                                 : MakeShared<Goal>(row);
    level->TryVerifyUniqueLocalID_AndAddToGoalIDMap(goal);
    AddGoalToLevelData(goal);
    AllGoals.push_back(goal);
}

// The level must exist, which LoadRowData has checked. A fog group decides first; then chained
// goals go to levels that are not pass levels, and unchained ones to pass levels. Any other
// pairing joins no list and adds to no star total, though the goal is still in AllGoals.
void GoalManager::AddGoalToLevelData(const Shared<Goal>& goal) {
    const Shared<LevelData> level = LevelDataManager::Get(goal->LevelID);
    const bool chained = goal->ChainID != GoalChainID::NONE;
    if (goal->IsFogGoal()) {
        level->FogGoals.Set(goal->FogGroup, goal);
    } else if (chained && !level->IsPassLevel()) {
        level->AddChainGoal(goal);
        ++LevelDataManager::TotalHomeStarsPossible;
    } else if (!chained && level->IsPassLevel()) {
        level->ActiveStarGoals.push_back(goal);
        ++LevelDataManager::TotalLevelStarsPossible;
    }
}

// Returns a list of its own, so a caller may go through it while the level's active set changes.
// It is empty when there is no current level.
GoalManager::Goals GoalManager::StarGoals() {
    const Shared<LevelData> level = Game::CurrentLevelData();
    return level ? level->ActiveStarGoals : Goals();
}

GoalManager::Goals GoalManager::FogGoals() {
    Goals goals;
    if (const Shared<LevelData> level = Game::CurrentLevelData()) {
        for (const auto& [group, goal] : level->FogGoals)
            goals.push_back(goal);
    }
    return goals;
}

// Searches the goals of all levels in the order of loading, not just the current one; null if
// there is none.
Shared<Goal> GoalManager::FirstOfType(GameActionTypeID type) {
    const auto first =
        std::ranges::find_if(AllGoals, [type](const Shared<Goal>& goal) { return goal->GoalType == type; });
    return first == AllGoals.end() ? nullptr : *first;
}

// A home area is left out, so its progress is kept.
void GoalManager::ResetCurrentGoals() {
    if (const Shared<LevelData> level = Game::CurrentLevelData(); level && !level->IsAHomeArea)
        ResetAll(*level);
}

void GoalManager::ResetGoals(const std::string& levelID) {
    if (const Shared<LevelData> level = LevelDataManager::Get(levelID); level && levelID != Level::LevelHomeID)
        ResetAll(*level);
}

void GoalManager::ReadSavedGoalsAhead(const std::string& levelID) {
    SavedGoalsReadAhead() = QzSaveLoad::ReadLevelGoalsAhead(levelID);
}

void GoalManager::InitActiveGoalsWithSaveFileData(const std::string& levelID) {
    const Shared<LevelData> level = LevelDataManager::Get(levelID);
    // Active goals mean that the level is already set up. That includes a pass level, whose
    // unchained goals became active when the sheet was loaded.
    if (!level || !level->ActiveStarGoals.empty())
        return;
    // The saved completions must be in place before the active set is updated from the chains.
    InitGoalsComplete(levelID);
    level->TryUpdateActiveGoalSetIfChainsExist();
}

void GoalManager::InitGoalsComplete(const std::string& levelID) {
    ForEachSavedGoal(levelID, [](Goal& goal, const Shared<SaveData_Goal>& record) { goal.InitFromSaveData(record); });
}

// Here the save only tells which goals to reset: those with a record. The record's contents are
// not used.
void GoalManager::GoalResetForElvesTower(const std::string& levelID) {
    ForEachSavedGoal(levelID, [](Goal& goal, const Shared<SaveData_Goal>&) { goal.Reset(); });
}
