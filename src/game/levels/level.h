#pragma once

#include "core/containers/uber_dictionary.h"
#include "core/time/timer.h"
#include "engine/prelude.h"
#include "game/levels/level_states.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class FrameBudget;
}

class Cell;
class DrawnObject;
class Goal;
class LevelData;
class LoadedXmlData;
class LootTable;
class MapData;
class Monster;
class SaveData_DrawnObject;
class SaveData_Goal;
class SaveData_HomeStats;
class SaveData_Level;
enum class FogGroupID;

// The garden level being played: the home, a level away from it, an event area or a timed challenge. One is made each
// time the level scene has loaded. It is played until it is won, lost or given up, and each ending is a timed sequence.
class Level : public engine::SharedObject {
public:
    static constexpr auto LevelHomeID = "Level_Home";
    // Where loot orbs that need no cell land.
    static constexpr Vector2 Level_Home_Spring_Position{1.54f, 14.74f};
    static constexpr int k_winSpawn_minEmptyTilesToLeave = 5;
    static constexpr int k_soundSkipFrameCount = 20;

    // --- Loading ---

    // Always gives a level, which is then the game's current one; LoadComplete tells whether it was wholly built. The
    // build is spread over frames, and what it makes starts together at its end.
    static Task<Shared<Level>> Load(std::string levelName);
    // Begins to read the level's save on a worker, for its build to take up; a save stored before then is read again.
    static void ReadSaveAhead(const std::string& levelName);
    static std::string GetLevelResourceName(const std::string& levelName);
    // Forgets the home's map, so that it is read again.
    static void ReloadFromSave();
    // The home's map of the current version as its last build read it, kept for the next; none until then. Nothing
    // changes it.
    static const Shared<MapData>& KeptHomeMap() { return mapDataHome; }
    Task<> InitLevel(std::string path, std::string levelName, Shared<engine::FrameBudget> budget);

    // --- Saving ---

    Shared<SaveData_Level> GetSaveDataObject();
    // Null for a level that is not a home area.
    Shared<SaveData_HomeStats> GetHomeStatsSaveDataObject();
    static bool LevelSaveFileExists(const std::string& levelID);
    static void DeleteSaveFileAndBackup(const std::string& levelID);
    static Shared<SaveData_Level> LoadSaveFileWithID(const std::string& id);
    // These two give -1 when there is none.
    static int GetSaveFileMapVersion_IfSaveExists(const std::string& levelID);
    static int GetMostCurrentMapVersionNumber(const std::string& levelID);
    static bool IsSaveFileMapVersionCurrent(const std::string& levelID);
    // The same, with the save read over frames as a build reads it; the level's next build takes that record up while
    // the stored text stays the same. A damaged save throws.
    static Task<bool> IsSaveFileMapVersionCurrentOverFrames(std::string levelID);
    bool HasSaveFile() const { return LevelSaveFileExists(ID); }
    // File names for a level. The store itself goes by the id.
    static std::string GetSaveFileName(const std::string& levelID) { return levelID + ".txt"; }
    static std::string GetBackupSaveFileName(const std::string& levelID) { return levelID + "_BACKUP.txt"; }
    std::string SaveFileName() const { return GetSaveFileName(ID); }
    std::string TempSaveFileName() const { return ID + "_TEMP.txt"; }
    std::string BackupSaveFileName() const { return GetBackupSaveFileName(ID); }
    std::string BackupID() const { return ID + "_BACKUP"; }

    // --- Playing ---

    // One frame. A step that waits holds up the following frames' updates.
    Task<> Update();
    void LoadComplete_StartPlaying();
    void SetState(LevelStateID newState);
    void SetSpecialState(SpecialStateID newSpecialState) { m_specialStateID = newSpecialState; }
    LevelStateID State() const { return m_state; }
    LevelCompleteStateID CompletedState() const { return m_completedState; }
    LevelDefeatedStateID DefeatedState() const { return m_defeatedState; }
    PointsTallyStateID PointsTallyState() const { return m_pointsTallyState; }
    // Whether play time runs.
    bool ShouldSimulateLevel() const;
    bool AllowGoalProgress() const;
    bool ReloadIntoLevelAllowed() const { return !RewardsSavedToFile && !LevelComplete; }
    void UpdatePointsCount(int delta, bool isBonus = false);
    const UberDictionary<FogGroupID, Shared<Goal>>& FogGoals() const;
    // The player has taken the rewards: the win is recorded and the home is loaded. False when no win waits for it.
    bool BringHomeMenuDone();
    void PuzzleChallengeLevelComplete_LockInLevelStats(bool won);

    // True when a tip is now showing; the music then waits for its end.
    bool ShowLevelStartTipAndStartMusic();
    // Whether the level named by `data` opens with a tip that may still show, as its opening will ask for.
    static bool OpensWithTip(const LevelData& data);
    void TomeTipFinishedShowing();
    void StartMusic();

    // --- What the player brings from other levels ---

    void BringHomeItems_CheckForAndDrop();
    static void BringHomeItems_Drop(const std::vector<Shared<SaveData_DrawnObject>>& loadedObjs,
                                    const std::string& bringLevelId);
    static Ref<DrawnObject> CreateLevelLootOrb(const std::vector<Shared<SaveData_DrawnObject>>& loadedObjs);
    static void DropLevelLootOrb(const Ref<DrawnObject>& orb);
    // Where an orb of rewards meant for that point lands: there, or beside the orbs that came before it.
    static Vector2 RewardOrbLandingPointNear(Vector2 point, const Ref<DrawnObject>& orb);
    // Gives the orb its glow and leaves it where it is.
    static Task<> DropLevelLootOrb_UseForGiveReward(Ref<DrawnObject> orb);
    static void TakeHomeRewardItemList();

    // --- Questions about levels ---

    static bool IsHomeLevel(std::string_view name) { return name == LevelHomeID; }
    bool IsHomeLevel() const { return IsHomeLevel(ID); }
    static bool Exists(const std::string& levelID);
    static int TryGetCampHighScore();
    static int TryGetCampHealLandCount();
    static int TryGetCampUnhealLandCount();
    // The living cells of a keyed fog group. False outside a home area.
    static bool TryGetUnlockInFogCount(FogGroupID fogGroupID, int& unlockCount);

    static inline bool UnlockedAnyCamps = false;
    // Set by the gem shop while it is open in an away level; the win sequence waits meanwhile.
    static inline bool isOpenPremiumShop = false;
    static inline std::optional<Timer> TimeUntilCanReplayDiscoverySound;

    std::string ID;
    Shared<LevelData> Data;
    int Points = 0;
    // Set once the level is wholly built; until then it is never saved.
    bool LoadComplete = false;
    // Built, with all that the build made started, and its board still standing: only then does a save hold the whole
    // level. Once the scene is left, the level stays the current one until the next is built, and has no board.
    bool IsWhole() const;
    bool RewardsSavedToFile = false;
    bool LevelComplete = false;
    // These count upwards: the play time over all visits, and that of this one.
    Timer m_playerTime{0};
    Timer m_sessionDuration{0};
    WinStampTierID m_scoreStamp = WinStampTierID::NONE;

private:
    // Loading (level.cpp)
    Task<> Build(std::string path, std::string levelName, Shared<engine::FrameBudget> budget);
    // The map's text, with its tilesets read; empty where the map is known already.
    std::optional<LoadedXmlData> ReadMapText(const std::string& path) const;
    // The map read a layer a frame, or the one known already.
    Task<Shared<MapData>> ReadMap(std::string path, std::optional<LoadedXmlData> text,
                                  Shared<engine::FrameBudget> budget) const;
    Task<> LoadSaveFileIntoMemoryIfExists(Shared<engine::FrameBudget> budget);
    void InitWithSaveFileData();
    void TryInitLevelGoal(const Shared<SaveData_Goal>& goalData);

    // Playing, losing and giving up (level_play.cpp)
    void UpdateAutoSave();
    void UpdatePlaying();
    void UpdateDefeat();
    void SummonOnslaught();
    Task<> UpdateResetting();
    void MarkForDeletion();
    void SaveStatsAndLeave();

    // Winning (level_win.cpp)
    void EnterComplete();
    Task<> UpdateComplete();
    bool NextBeat();
    void BeginHealingLand();
    void HealNextCell();
    void ReviveNextObject();
    void BeginCreatingLife();
    Task<> CreateNextLife();
    void BeginUnSummon();
    Task<> UnSummonNext();
    void ShowWinBanner();
    void UpdateStarTally();
    void UpdatePointsTally();
    void TickUpScore();
    void CheckHighScore();
    void FinishWin();
    void LockInProgressReward();

    static inline Shared<MapData> mapDataHome;
    // From the build's start until all that it made has started.
    bool m_startsHeld = false;

    LevelStateID m_state = LevelStateID::NONE;
    LevelCompleteStateID m_completedState = LevelCompleteStateID::NONE;
    LevelDefeatedStateID m_defeatedState = LevelDefeatedStateID::NONE;
    StarTallyStateID m_starTallyState = StarTallyStateID::NONE;
    PointsTallyStateID m_pointsTallyState = PointsTallyStateID::NONE;
    ResettingStateID m_resettingState = ResettingStateID::NONE;
    SpecialStateID m_specialStateID = SpecialStateID::NONE;
    // The delay of whichever step is current.
    Timer m_stateDelay{1};
    Timer m_uiTickUpTime{0.5f};
    int soundSkipper = k_soundSkipFrameCount;
    float autoSaveElapsed = 0;
    bool m_startedMusic = false;

    // What the win sequence has still to work through.
    std::vector<Ref<Cell>> m_deadCells;
    std::vector<Ref<DrawnObject>> m_decayedObjects;
    std::vector<Ref<Monster>> m_monstersToUnSummon;
    Shared<LootTable> m_winSpawnTable;
    int m_winSpawnLifeOnEmptyTilesUntilThisManyRemain = 0;
};

// The order in which objects are taken home from a level, for a stable sort: creatures, then by creation score.
struct Comparer_SortForTakeHomeFromLevel {
    bool operator()(const Ref<DrawnObject>& a, const Ref<DrawnObject>& b) const;
};
