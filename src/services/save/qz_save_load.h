#pragma once

#include "services/sync/save_record.h"

#include <functional>
#include <future>

namespace engine {
class FrameBudget;
}

class Level;
class SaveData_BattlePassActivity;
class SaveData_BringEventLevel;
class SaveData_BringHome;
class SaveData_ChestRoom_ADChest;
class SaveData_ElvesBook;
class SaveData_HomeRewardList;
class SaveData_HomeStats;
class SaveData_Level;
class SaveData_LevelStats;
class SaveData_LevelVersion;
class SaveData_ObjectDefState;
class SaveData_OwnedMonsters;
class SaveData_PlayerData;
class SaveData_Settings;
class SaveData_Tutorial;
class SaveData_UserModalPlayer;

// Saves records into the key-value store, as the text of their sync trees, and loads them again.
//
// Saving null stores nothing, and loading gives null when nothing is stored. A stored record that is damaged is logged
// and keeps this run's game out of the cloud.
class QzSaveLoad {
public:
    using SaveObjects = engine::OrderedMap<std::string, Shared<ISyncObject>>;
    // Makes an empty record of one type.
    using RecordType = Shared<ISyncObject> (*)();

    static constexpr const char* kPlayerData = "_playerData";
    static constexpr const char* kOwnedMonsters = "_ownedMonsters";
    static constexpr const char* kTutorial = "Tutorial";
    static constexpr const char* kSettings = "_Settings";
    static constexpr const char* kPurchaseHistory = "PurchaseHistory";
    static constexpr const char* kDragonBook = "DragonBook";
    static constexpr const char* Activity_BattlePass = "BattlePassActivity";
    static constexpr const char* UserModalPlayer = "UserModalPlayer";
    static constexpr const char* Activity_ChestRoomADChest = "ChestRoomADChest";
    static constexpr const char* Activity_SignInReward = "SignInReward";
    static constexpr const char* Activity_ADShop = "ADShop";
    static constexpr const char* Activity_DailyChestTask = "DailyChestTask";

    // --- The whole game ---

    // Outside levels: creatures, player, tips, discoveries, settings and purchase counts.
    static void SaveEssentials();
    // These store the essentials too, the creatures' records brought up to date from a whole level's board first. A
    // level that did not finish loading is never stored over its last good save.
    static void SaveLevel(const Shared<Level>& level);
    static void SaveCamp(const Shared<Level>& camp);
    static void AutoSaveLevel();
    // The board, when a level is on screen and whole, and the essentials, as they stand, once the game has loaded.
    static void SaveAsItStands();
    // Runs `change` and saves the game as it stands after it: what `change` writes, the board and the essentials reach
    // the store in one commit, and none of them sooner, so that a kill at any moment finds all or none of it. A spend
    // and what it buys go through here, made in this frame with no wait between.
    static void SaveTogether(const std::function<void()>& change);
    static SaveObjects GetEssentialSaveObjects();
    // Forgets the local game, all but the home's level record and the creatures.
    static void ClearAllCache();

    // Nothing is saved under a locked key. The start-up locks that of a record which it could not load.
    static void SetLocked(const std::string& fileId, bool locked);
    static bool IsLocked(const std::string& fileId);

    // --- Levels ---

    static void SaveLevelData(const Shared<SaveData_Level>& data, const std::string& levelId);
    static Shared<SaveData_Level> LoadLevelData(const std::string& levelId);
    // Never null: version 0 for a level without a save.
    static Shared<SaveData_LevelVersion> LoadLevelVersion(const std::string& levelId);
    static void SaveLevelStats(const Shared<SaveData_LevelStats>& data, const std::string& levelId);
    static Shared<SaveData_LevelStats> LoadLevelStats(const std::string& levelId);
    // There is one such record, whatever the level.
    static void SaveHomeStats(const std::string& levelId, const Shared<SaveData_HomeStats>& data);
    static Shared<SaveData_HomeStats> LoadHomeStats(const std::string& levelId);

    static bool HasGameData(const std::string& levelId);
    static void ClearGameData(const std::string& fileId);
    static void ClearLevelData(const std::string& levelId) { ClearGameData(levelId); }
    static void ForceDeleteCorruptedFile(const std::string& levelID) { ClearGameData(levelID); }

    static std::string GetLevelFileName(const std::string& levelId) { return levelId; }
    static std::string GetLevelStatsFileName(const std::string& levelId) { return levelId + "_stats"; }
    static std::string GetCampStatsFileName(const std::string& levelId);

    // The rewards that an event level is to drop as it opens. They leave the store with that level's next save, which
    // holds them from then on; LoadBringEventLevelData only looks.
    static Shared<SaveData_BringEventLevel> TakeBringEventLevelData(const std::string& levelId);

    // --- Single records ---

    // Also writes the currency mirror.
    static void SavePlayerData(const Shared<SaveData_PlayerData>& data, bool cmdSave = false);
    // Except in a reload, the balances come from the currency mirror.
    static Shared<SaveData_PlayerData> LoadPlayerData(bool reloadData);
    // Replaces the live purchase counts by the stored ones.
    static void LoadPurchaseHistory();

    static void SaveMonsters(const Shared<SaveData_OwnedMonsters>& data, bool cmdSave = false);
    static Shared<SaveData_OwnedMonsters> LoadMonsters();
    static void SaveBringHomeData(const Shared<SaveData_BringHome>& data);
    static Shared<SaveData_BringHome> LoadBringHomeData();
    static void ClearBringHomeData();
    static void SaveBringEventLevel(const Shared<SaveData_BringEventLevel>& data);
    static Shared<SaveData_BringEventLevel> LoadBringEventLevelData();
    static void SaveHomeRewardListData(const Shared<SaveData_HomeRewardList>& data);
    static Shared<SaveData_HomeRewardList> LoadHomeRewardListData();
    static void ClearHomeRewardListData();
    static void SaveObjectStates(const Shared<SaveData_ObjectDefState>& data, bool cmdSave = false);
    static Shared<SaveData_ObjectDefState> LoadObjectStates();
    static void SaveSettings(const Shared<SaveData_Settings>& data);
    static Shared<SaveData_Settings> LoadSettings();
    static void SaveTutorial(const Shared<SaveData_Tutorial>& data, bool cmdSave = false);
    static Shared<SaveData_Tutorial> LoadTutorial();
    static void ClearTutorialData();
    static void SaveDragonBook(const Shared<SaveData_ElvesBook>& data);
    static Shared<SaveData_ElvesBook> LoadDragonBook();
    static void SaveBattlePassActivity(const Shared<SaveData_BattlePassActivity>& data);
    static Shared<SaveData_BattlePassActivity> LoadBattlePassActivity();
    static void ClearBattlePassActivity();
    static void SaveUserModalPlayer(const Shared<SaveData_UserModalPlayer>& data);
    static Shared<SaveData_UserModalPlayer> LoadUserModalPlayer();
    static void SaveChestRoomADChest(const Shared<SaveData_ChestRoom_ADChest>& data);
    static Shared<SaveData_ChestRoom_ADChest> LoadChestRoomADChest();

    // --- Any record ---

    // In order; a record that fails to export throws and leaves the rest unsaved.
    static void Save(const SaveObjects& saveObjs);
    static void Save(const Shared<ISyncObject>& data, const std::string& fileId);
    static void SaveAllSyncObjects(const SaveObjects& saveDatas, const std::function<void(bool)>& callback);

    // Text that is no JSON object loads as a record of defaults; an entry of the wrong type throws.
    template <class T>
    static Shared<T> Load(const std::string& fileId) {
        auto record = MakeShared<T>();
        return LoadInto(*record, fileId) ? record : nullptr;
    }

    // --- A level's record read over frames ---

    // What ReadLevelAhead has taken of a level's stored text, which a worker reads into a tree meanwhile.
    struct LevelReading {
        std::string levelId;
        std::shared_ptr<const std::string> text; // held by the reading too, which may outlive this
        // The tree, and whether the text was a JSON object; what the reading throws is thrown by get(). The load that
        // makes a record of it takes it, and a reading without it is read again.
        std::shared_future<std::pair<QzSyncObject, bool>> tree;
    };
    static Shared<LevelReading> ReadLevelAhead(const std::string& levelId);
    // How many readings of a level's stored text have been made in this run, and how many of them something still
    // holds, with their texts and trees: a garden's save is large, and a start that resumes it reads it once and lets
    // go of the reading once the garden is built.
    struct LevelReadings {
        int made = 0;
        int held = 0;
    };
    static LevelReadings CountLevelReadings(const std::string& levelId);
    // The level's record, as LoadLevelData gives it and with the same reports of damage. It comes from the reading
    // ahead if that has read the text that is stored now, and otherwise from a new one. The record is made from the
    // tree on a worker, while the build spends from the budget as if its frames made the cells and board objects a
    // share at a time; the budget's token ends the wait.
    static Task<Shared<SaveData_Level>> LoadLevelData(std::string levelId, Shared<LevelReading> ahead,
                                                      Shared<engine::FrameBudget> budget);

    // --- A level's goals alone ---

    // What ReadLevelGoalsAhead has taken of a level's stored text, and its goals, which a worker reads out of it
    // meanwhile: the whole text is read and let go of there, so that taking the goals costs little more than they do.
    struct GoalsReading {
        std::string levelId;
        std::shared_ptr<const std::string> text;
        // The tree with the goals alone, and whether the text was a JSON object; what the reading throws is thrown by
        // get().
        std::shared_future<std::pair<QzSyncObject, bool>> goals;
    };
    static Shared<GoalsReading> ReadLevelGoalsAhead(const std::string& levelId);
    // A record of the level holding only its goals, as LoadLevelData's would hold them and with its report of a text
    // that is no JSON object; null where the level has no save. It comes from `ahead` if that read the text that is
    // stored now, and otherwise from a reading of its own.
    static Shared<SaveData_Level> LoadLevelGoals(const std::string& levelId, const Shared<GoalsReading>& ahead);

    // --- For the cloud backup ---

    // A record that a feature keeps among the player's files and the backup carries, added from the feature's own
    // folder: its key, its place among the backup's records (counted from 0 in the whole list), and how an empty one
    // is made.
    struct RecordRow {
        const char* key = nullptr;
        int place = 0;
        RecordType make = nullptr;
    };
    static bool AddRecordRow(RecordRow row);

    // The keys of the records that a backup carries, in its order, with their types.
    static const engine::OrderedMap<std::string, RecordType>& DataTypes();
    // Null for the empty text. Unlike Load, this refuses any damaged text by throwing.
    static Shared<ISyncObject> LoadFromString(RecordType type, const std::string& fileId, const std::string& json);
    // The same in two steps: the text's tree, which touches nothing of the game and so may be read on any thread, and
    // the record made from it.
    static std::optional<QzSyncObject> ReadTree(const std::string& fileId, const std::string& json);
    static Shared<ISyncObject> MakeRecord(RecordType type, const std::optional<QzSyncObject>& tree);
    // Adds each key's stored text to the object, and returns the object's indented text.
    static std::string BuildSaveData(Json& object, const std::vector<std::string>& fields);

private:
    static bool LoadInto(ISyncObject& record, const std::string& fileId);
};
