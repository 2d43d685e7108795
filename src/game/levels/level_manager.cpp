/*
 * Opens levels by id and works out from the table rows how far the player has come. Each level
 * index maps to a list of ids, with the normal level first and its challenge second, and RowAt
 * turns an index and a slot into a row. RefreshUnlockLevelData rebuilds the page lists and the
 * unlock bounds from the active row of each index, so the public fields are only as fresh as its
 * last call. Entering a level first clears out a stale save and only then closes the running
 * level. The last entered positions are kept in the preferences.
 */
#include "game/levels/level_manager.h"

#include "engine/system/preferences.h"
#include "game/game.h"
#include "game/levels/level.h"
#include "game/levels/level_data.h"
#include "game/levels/level_data_manager.h"
#include "services/config/app_config.h"
#include "services/save/qz_save_load.h"
#include "settings/audio/audio_manager.h"
#include "settings/text/script_localization.h"
#include "ui/dialogs/common_popups.h"
#include "ui/framework/ui_system.h"

REGISTER_COMPONENT(LevelManager);

using engine::Preferences;

namespace {

constexpr auto str_LastEnterLevel_LevelIndex = "LastEnterLevel_LevelIndex";
constexpr auto str_LastEnterLevel_maxCanPlayLevelIndex = "LastEnterLevel_maxCanPlayLevelIndex";
// The largest int is a neutral start for std::min and also marks that no playable index was found.
constexpr int kNoIndex = std::numeric_limits<int>::max();

// These are positions in the id list of an index, so their order must match the order of the ids
// there.
enum Slot : size_t { kNormal, kChallenge };

// An index with a single id has no challenge: slot 1 is not below size 1, and the result is null.
Shared<LevelData> RowAt(int levelIndex, Slot slot) {
    const std::vector<std::string> ids = LevelDataManager::LevelIndexInfoDict.Get(levelIndex);
    return slot < ids.size() ? LevelDataManager::Get(ids[slot]) : nullptr;
}

// Deletes a save that no longer fits its map, and then says that the level cannot be entered this time.
bool DiscardStaleSave(const LevelData& row) {
    // With no save, or with one made for the current map, there is nothing to discard and entry
    // goes on.
    if (!Level::LevelSaveFileExists(row.LevelID) || Level::IsSaveFileMapVersionCurrent(row.LevelID))
        return false;
    if (!row.IsAHomeArea) {
        Level::DeleteSaveFileAndBackup(row.LevelID);
        UISystem::Instance().ShowUI(MakeShared<UIPanelData_CommonPopupSmall>(
            Wording::Term("Script/Dialog_LevelUpdated_Title"), Wording::Term("Script/Dialog_LevelUpdated_Body")));
        return true;
    }
    // A home save is treated more gently than a level save: only a negative version counts as
    // corrupted. A readable home save of an older map is kept, and the level is entered with it.
    const bool isCorrupted = Level::GetSaveFileMapVersion_IfSaveExists(row.LevelID) < 0;
    if (isCorrupted)
        QzSaveLoad::ForceDeleteCorruptedFile(row.LevelID);
    return isCorrupted;
}

} // namespace

bool LevelManager::CheckLevelAvailable(const std::string& levelID) const {
    return !levelID.empty() && Level::Exists(levelID);
}

bool LevelManager::EnterLevelAndChargeEnergy(const std::string& levelID) {
    // The availability test comes first, so the row is looked up and dereferenced only for a level
    // that exists. Both tests precede the closing of the UI and the level, so a refusal leaves the
    // running level in place.
    if (!CheckLevelAvailable(levelID) || DiscardStaleSave(*LevelDataManager::Get(levelID)))
        return false;
    UISystem::Instance().CloseAllUI(false, false);
    Game::Instance()->EndLevel();
    AudioManager::Instance()->ChangeGardenMusic(true);
    Game::Instance()->LoadLevel(levelID);
    return true;
}

void LevelManager::RefreshUnlockLevelData() {
    unlockLevelDataDict_ByPageIndex.Clear();
    // Starting from 1 means that TryGetUnLockMaxLevel returns at least 1, even when no level is
    // unlocked.
    minUnlockLevelIndex = maxUnlockLevelIndex = minLevelPageIndex = maxLevelPageIndex = 1;
    maxCanPlayLevelIndex = kNoIndex;

    int highestIndex = -1;
    for (const int levelIndex : LevelDataManager::LevelIndexInfoDict.Keys()) {
        const Shared<LevelData> row = GetActiveLevelData(levelIndex);
        if (!row)
            return;
        highestIndex = std::max(highestIndex, row->LevelIndex);
        unlockLevelDataDict_ByPageIndex.GetOrAdd(row->LevelPageIndex).push_back(row);
        if (row->IsUnLock())
            NoteUnlocked(levelIndex, row);
    }
    // When every unlocked level is completed, the answer is one past the highest index: 41 if the
    // last is 40.
    if (maxCanPlayLevelIndex == kNoIndex)
        maxCanPlayLevelIndex = highestIndex + 1;
    maxLevelPageIndex = LevelDataManager::AddComingSoonMaxPageIndex();
}

void LevelManager::NoteUnlocked(int levelIndex, const Shared<LevelData>& row) {
    minUnlockLevelIndex = std::min(minUnlockLevelIndex, row->LevelIndex);
    maxUnlockLevelIndex = std::max(maxUnlockLevelIndex, row->LevelIndex);

    const Shared<LevelData> normal = RowAt(levelIndex, kNormal);
    const Shared<LevelData> challenge = RowAt(levelIndex, kChallenge);
    // Completing the challenge also counts as completing the index, so either win moves the player
    // on.
    if (normal && !normal->EverCompleted() && !(challenge && challenge->EverCompleted()))
        maxCanPlayLevelIndex = std::min(maxCanPlayLevelIndex, row->LevelIndex);
    // The maximum was raised just above, so this holds only for the highest row so far. With a
    // maximum of 7, a row at 5 is passed over.
    if (!maxLevelData || row->LevelIndex >= maxUnlockLevelIndex)
        maxLevelData = row;
}

int LevelManager::TryGetUnLockMaxLevel() {
    RefreshUnlockLevelData();
    return maxUnlockLevelIndex;
}

// Also writes the tracking id and tutorial index into the shared row, so a call changes what other
// holders of that row see.
Shared<LevelData> LevelManager::GetActiveLevelData(int levelIndex) {
    const int winsToBeat = MergeGameAppConfig::CHALLENGE_LEVEL_VERSION_2_ACTIVE() ? LevelData::kChallengeAttempts : 1;
    const Shared<LevelData> challenge = RowAt(levelIndex, kChallenge);
    const bool isChallenge = challenge && challenge->TimesWon < winsToBeat;
    const Shared<LevelData> row = isChallenge ? challenge : RowAt(levelIndex, kNormal);
    if (!row)
        return nullptr;
    // At index 12 an unwon challenge gives "12_1", the number of the coming attempt, and a normal
    // level gives "12".
    row->trackEventLevelID =
        isChallenge ? fmt::format("{}_{}", levelIndex, row->TimesWon + 1) : std::to_string(levelIndex);
    row->levelIdxForTutor = levelIndex;
    return row;
}

// The output is overwritten in either case and is null when the result is false.
bool LevelManager::TryGetNormalLevelLevelData(int levelIndex, Shared<LevelData>& levelData) const {
    levelData = RowAt(levelIndex, kNormal);
    return static_cast<bool>(levelData);
}

int LevelManager::GetDisplayStarsNum(const Shared<LevelData>& levelData) const {
    if (!levelData)
        return 0;
    return levelData->IsChallenge ? LevelData::kChallengeAttempts : engine::CountOf(levelData->ActiveStarGoals);
}

int LevelManager::GetLastEnterLevelIndex() const {
    // Before anything has been stored, the first level counts as the last one entered.
    return Preferences::GetInt(str_LastEnterLevel_LevelIndex, 1);
}

void LevelManager::SetLastEnterLevelIndex(int index) {
    Preferences::SetInt(str_LastEnterLevel_LevelIndex, index);
}

int LevelManager::GetLastEnterMaxcanPlayLevelIndex() const {
    return Preferences::GetInt(str_LastEnterLevel_maxCanPlayLevelIndex, 1);
}

void LevelManager::SetLastEnterMaxCanPlayLevelIndex(int index) {
    Preferences::SetInt(str_LastEnterLevel_maxCanPlayLevelIndex, index);
}
