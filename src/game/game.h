#pragma once

#include "engine/prelude.h"
#include "engine/values/date_time.h"
#include "platform/storage/stored_key.h"

#include <optional>
#include <string>
#include <vector>

namespace Harrowick::Garden {
class DailyQuestManager;
}
using Harrowick::Garden::DailyQuestManager;
class Level;
class LevelData;
class QzFriendCamp;
class QzPlayer;
class QzUserModel;
class Scene_Loading;
namespace ZarizIveva {
class TimerBase;
}

enum class GameStateID {
    GameLoad,
    LoadingLevel,
    LoadingWorldMap,
    LoadingFriendCamp,
    WorldMap,
    InLevel,
    InFriendCamp,
    Error
};

// The scenes. The last three are loaded by these names; SCENE_SWITCH stands for a load in progress.
enum class SceneID { APP_LOADER, GAME_LOADER, SCENE_SWITCH, Scene_Level, Scene_Loading, PlayScene };

// The game as a whole: its start-up, its state and the changes between its scenes. It is made by the game-loader scene
// and lives for the whole run.
class Game : public Component {
public:
    Game();
    ~Game() override;
    void Describe(Fields& fields) override;

    // Empty until the game exists.
    static Ref<Game> Instance() { return s_instance; }

    // --- Where the player is. All are safe to ask before there is a game or a level. ---

    static bool IsLoaded();
    // Null, or empty, when there is no level.
    static Shared<LevelData> CurrentLevelData();
    static std::string CurrentLevelID();
    static bool CurrentLevelDataExists() { return static_cast<bool>(CurrentLevelData()); }
    static bool InMatch3Area();
    // The current level stays set while a match-3 level is up. These four are false then,
    static bool InAHomeArea();
    static bool InLevelOrHome();
    static bool InPassLevel();
    static bool InAnEventArea();
    // and these go by the current level alone.
    static bool InAwayLevel();
    static bool InHomeCampArea();
    static bool InAnEventArea_Type1_ResourceCollection();
    static bool InAnEventArea_Type2_ScorePuzzle();
    static bool InLevelStart1();
    static bool InAChallengeArea();
    static bool InWorld() { return GameState == GameStateID::WorldMap; }
    bool isInLoadingScene() const;

    // --- Status ---

    // A garden level has finished loading, and no other scene has been asked for.
    static bool IsLevelUp();
    static bool IsSimulationPaused();
    static bool ShouldSaveInLevel();
    static bool IsModalShowingInLevel();
    static bool WorldMapV2();
    static bool CanMakePurchase() { return true; }
    // When the timed shop draws its stock anew; unknown until the home has loaded once.
    std::optional<engine::DateTimeOffset> NextTimedShopRefresh() const { return nextRefreshTimeShopTime; }
    static bool IsHideWhiteHighLight();
    static void SetIsHideWhiteHighLight(bool hide);
    // The back key was released in this frame.
    static bool AndroidBackButtonOrESCPressed();
    bool ScrollLockActive() const;
    bool IsCampUnlocked() const { return !m_mostRecentHomeID.empty(); }

    // --- The current level ---

    void SetLevel(Shared<Level> level);
    // These do nothing for a level that has ended already.
    void LevelCompleted();
    void Defeated();
    // A level needs no winding up before the next one is loaded.
    void EndLevel() {}
    // The game sends no feedback mail.
    void Event_EmailNegativeFeedbackRequested() {}
    // Acts only when DeleteCurrentLevel is set. A home's save is never deleted.
    void DeleteCurrentLevelNow();
    void DeleteCurrentLevelOnEnterLevelExist();
    void DeleteLevelData(const std::string& levelID);

    // --- Scene changes ---

    // Opens a level, the home or the match-3 mode. The scene itself is loaded some frames later.
    void LoadLevel(const std::string& levelID);
    void Request_LoadHome(bool fallbackToWorld = false);
    void Request_LoadWorldMap(bool saveState = true, bool needShowScreenTransition = true);
    void LoadFriendCamp(Shared<QzUserModel> user, Shared<QzFriendCamp> campData);
    void FlushAndLoadScene(SceneID sceneId, const std::string& loadText);
    void PreSceneChange(const std::string& nextLevelID);
    void PreSceneChange(const char* nextLevelID) { PreSceneChange(std::string(nextLevelID)); }
    void PreSceneChange(bool saveState);
    void SaveCurrentSceneAndPlayerData();
    Task<> LoadGameScene(SceneID scene);
    void SetScene(SceneID scene);
    void SceneExitCleanup();
    void SceneChangeCleanup();

    static void ShowScreenTransition(const std::string& loadingText);
    static void HideScreenTransition();
    static void SetScreenTransitionProgress(float progress, const std::optional<std::string>& loadingText = "");
    static void SetScreenTransitionProgressText(const std::string& text);
    // These two fill the transition scene.
    void SetLoadingPercentage(int displayProgress);
    void SetLoadingPercentage(const std::string& loadingText);

    // --- Loading and ending ---

    // Runs load step `scriptCount` and moves the count on unless the step has more to do. True once all are done.
    bool InitializeNextScript(int& scriptCount, bool& waitOneFrame);
    // Starts over from what the store holds, after a cloud restore.
    void ReloadFromSave();
    bool TryReloadFrameAction(int& scriptNumber);
    // The back key's way out: closes a panel, or asks whether to leave the game.
    void Quit();
    void AndroidQuitConfirmed();

    // --- Messages from the server ---

    void OnAccountBanned(const std::string& json);

    // --- Tuning of merge points ---

    static constexpr float k_chanceForBonusPointsOnMatch = 0.05f;
    static constexpr float k_chanceIncreasePerChainDepth = 0.25f;
    static constexpr float k_additionalMultiplierPerChainDepthForCreationPoints = 0.8f;

    // --- State ---

    static inline GameStateID GameState = GameStateID::GameLoad;
    static inline bool IsChangingScenes = false;
    static inline bool IsShuttingDown = false;
    static inline bool PausedByPlayer = false;
    // From the start of a reload until the home has been entered.
    static inline bool m_gameDataReloadLevel = false;
    static inline int m_numOfTimesPlayerEnteredCamp = 0;
    static inline bool isHideLand_P3Decoration = false;
    // Cleared by every scene load.
    static inline bool TriggeredEventEligibilityPopup = false;
    static inline bool TriggeredEventEntryPopup = false;

    SceneID m_currentScene = SceneID::GAME_LOADER;
    SceneID m_previousScene = SceneID::APP_LOADER;
    bool m_gameDataStartedLoading = false;
    bool m_gameDataLoaded = false;
    // When the game last went into the background, by the server's clock, and whether it has come back since.
    std::optional<engine::DateTime> m_pausedAt;
    bool m_resumedFromPause = false;
    Shared<Level> CurrentLevel;
    // The current level's save is deleted instead of written when the level is left.
    bool DeleteCurrentLevel = false;
    // The level being loaded or shown.
    std::string m_nextLevelID;
    // A switch that goes through the transition scene; empty when none is pending.
    std::string m_last_nextLevelID;
    bool isAsyncLoad = false;
    bool isNotNeedLoadingScene = false;
    // The level to resume at the start.
    std::string GamePreviouslyExitedOnLevelID;
    std::string m_mostRecentHomeID;
    std::string m_mostRecentLevelID;
    std::string m_guildHomeID = "Level_GuildHome";
    std::string m_levelIDJustCompletedForFirstTime;
    std::string m_levelJustWon;
    // The friend whose camp is being visited, and that camp.
    Shared<QzUserModel> i_user;
    Shared<QzFriendCamp> i_campData;

    // --- The player's settings and data ---

    static inline bool ShakeOn = false; // the haptics switch
    static inline bool TapConfirmSettingOn = false;
    static inline bool CampAutonomyOn = true;
    static inline bool CampMergeRequiresOverlapToInitiate = true;
    static inline bool CampAllowChainReactions = true;
    static inline bool PreferDragonMerge5 = false;
    bool ShowingObjectInfoBar = true;
    bool ScrollLock_SavedState = false;
    bool NotificationPermissionPromptShown_1 = false;
    bool NotificationPermissionPromptShown_2 = false;
    Shared<DailyQuestManager> DailyQuestManager_;
    Shared<QzPlayer> player;

protected:
    void OnCreated() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnLowMemory() override;

private:
    // The frame (game.cpp)
    void Update() override;
    void LateUpdate() override;
    Task<> RunUpdateAsync();
    Task<> RunFrame();
    // Hands the time spent in the background to the board objects that rest, once the game has come back.
    void CatchUpTimeInBackground();
    void RunShutdownTasks();
    void OnGameEnterCamp();
    void OnInAppMessage(const std::string& payload);
    Routine QueryBilling();

    // Start-up and reload (game_load.cpp)
    Routine Coroutine_LoadGame();
    Routine StartPlatform();
    Routine PrepareMainPanel();
    Routine RunLoadSteps();
    void FinishLoading();
    void OnGameLoad();
    Routine Coroutine_ReLoadGame();

    // Scene changes (game_scenes.cpp)
    void OnSceneLoaded(const std::string& name);
    void TrySaveLevel_OrResetCompletedLevel();
    Routine ChangeAndLoadScene(SceneID sceneId, std::string loadText);
    Routine RouteToFriendCamp(Shared<QzUserModel> user, Shared<QzFriendCamp> campData);
    void Update_FinishLoadingFriendCamp();
    Ref<Scene_Loading> TransitionScene();

    // Finishing a level load (game_level_load.cpp)
    Task<> Update_FinishLevelLoad();
    bool IsLevelSceneUp();
    Task<> PreloadLevelResources();
    Routine ReadPicturesNamedBy(std::vector<std::string> keys, std::vector<std::string> kept);
    void SetUpCamera();
    Task<> EnterHome();
    void ScheduleTimedShopRefresh();
    void StartTimedShopRefreshTimer();
    void SetNextTimedShopRefresh(engine::DateTimeOffset time);

    static constexpr auto kTransitionScene = "Scene_Loading";
    // Stands in for a level id while a friend's camp is visited.
    static constexpr auto kFriendCampID = "Scene_Camp";

    static inline Ref<Game> s_instance;

    // Shown only once the game's data is loaded.
    std::vector<Ref<SceneObject>> _enableAfterLoading;
    // A run of the update is in progress.
    bool isRunning = false;

    // The scene load that waits for the panels to close.
    bool _isWaitingForFlushToLoadScene = false;
    bool _didReceiveFlushToLoadLevel = false;
    std::string _waitingForFlushLoadingText;
    SceneID _loadSceneIdAfterFlush = SceneID::APP_LOADER;
    bool _isLoadingLevel = false;
    bool m_isLevelLoadFinished = false;
    // The goals are held back from the level's leaving until the scene that comes of it enables them, once however
    // many scenes are asked for meanwhile.
    bool m_goalsHeldForChange = false;
    Ref<Scene_Loading> gameLoader;

    // The timed shop's daily refresh.
    static const StoredText nextRefreshTimeShopStr;
    std::optional<engine::DateTimeOffset> nextRefreshTimeShopTime;
    Shared<ZarizIveva::TimerBase> nextRefreshTimeShopTimer;
};
