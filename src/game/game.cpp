// The game's frame, its answers about where the player is, and pausing and quitting.

#include "game/game.h"

#include "core/globals/garden_utils.h"
#include "core/time/clocks.h"
#include "economy/rewards/claimed_rewards.h"
#include "economy/rewards/reward_pack_system.h"
#include "engine/input/input.h"
#include "engine/scene/game_time.h"
#include "engine/system/preferences.h"
#include "engine/values/json.h"
#include "game/consts.h"
#include "game/custom_event_sender.h"
#include "game/levels/level.h"
#include "game/levels/level_data.h"
#include "game/levels/level_data_manager.h"
#include "game/qz_player.h"
#include "garden/board/camera_manager.h"
#include "garden/board/input/input_manager.h"
#include "garden/creatures/component_monster_home.h"
#include "garden/objects/drawn_object.h"
#include "match3/engine/game_manager.h"
#include "platform/bridge/platform_sdk.h"
#include "platform/bridge/platform_sdk_listener.h"
#include "platform/storage/save_utils.h"
#include "progress/achievements/google_achievement_manager.h"
#include "progress/goals/goal_manager.h"
#include "services/analytics/qz_analytics_helper.h"
#include "services/cloud/server_manager.h"
#include "services/config/app_config.h"
#include "services/save/mm_helper.h"
#include "services/save/qz_save_load.h"
#include "settings/text/script_localization.h"
#include "ui/dialogs/common_popups.h"
#include "ui/framework/android_back_path_item.h"
#include "ui/framework/ui_system.h"

const StoredText Game::nextRefreshTimeShopStr{"timeshop_refreshtime"};

REGISTER_COMPONENT(Game);

using engine::Json;

namespace {

constexpr int kAllPurchases = -1;

// What the game lets go of as it goes on, such as the pictures read ahead that did not show and those that the shared
// sheet gives up as it starts afresh, leaves pages free between the heap's blocks, which only a trim hands back.
constexpr double kHeapTrimEvery = 20;
double nextHeapTrim = kHeapTrimEvery;

// `question` is a flag or a query of `LevelData`.
template <class Question>
bool CurrentLevelIs(Question question) {
    const Shared<LevelData> row = Game::CurrentLevelData();
    return row && std::invoke(question, *row);
}

void EndLevelAs(Level& level, LevelStateID ending) {
    if (level.State() != LevelStateID::Complete && level.State() != LevelStateID::Defeat)
        level.SetState(ending);
}

void ForgetPlay(Level& level) {
    level.Data->TimesExitedWithoutEnd = 0;
    QzSaveLoad::ClearLevelData(level.ID);
    GoalManager::ResetCurrentGoals();
}

} // namespace

Game::Game() : player(MakeShared<QzPlayer>()) {}

Game::~Game() = default;

void Game::Describe(Fields& fields) {
    fields.Add("enableAfterLoading", _enableAfterLoading);
}

void Game::OnCreated() {
    s_instance = this;
    Object()->KeepAcrossScenes();
    engine::World::SceneLoaded().Subscribe(this, &Game::OnSceneLoaded);
    // What the cloud pays for claims waits for the home, so that it can be saved with the claims' names.
    ClaimedRewards::Instance().Listen();
    // The area tests ask for it many times a frame, and looking for one that is absent means searching the scene.
    match3::GameManager::GetInstance();
}

// --- The frame ---

void Game::Update() {
    CatchUpTimeInBackground();
    if (m_gameDataLoaded && engine::Time::PreciseRealNow() >= nextHeapTrim) {
        nextHeapTrim = engine::Time::PreciseRealNow() + kHeapTrimEvery;
        GardenUtils::CleanMemoryOnceFreed();
    }
    if (!isRunning)
        RunUpdateAsync();
}

Task<> Game::RunUpdateAsync() {
    isRunning = true;
    try {
        co_await RunFrame();
    } catch (...) {
        engine::LogException(std::current_exception(), "the game's update");
    }
    isRunning = false;
}

Task<> Game::RunFrame() {
    if (_isWaitingForFlushToLoadScene) {
        if (!_didReceiveFlushToLoadLevel)
            co_return;
        _isWaitingForFlushToLoadScene = false;
        LoadGameScene(_loadSceneIdAfterFlush);
    }
    if (_isLoadingLevel)
        co_return;
    if (!std::exchange(m_gameDataStartedLoading, true))
        StartRoutine(Coroutine_LoadGame());
    if (!m_gameDataLoaded || InMatch3Area())
        co_return;

    if (GameState == GameStateID::InLevel && CurrentLevel)
        co_await CurrentLevel->Update();
    else if (GameState == GameStateID::LoadingFriendCamp)
        Update_FinishLoadingFriendCamp();
    else if (GameState == GameStateID::LoadingLevel)
        co_await Update_FinishLevelLoad();

    if (GameState == GameStateID::InLevel && AndroidBackButtonOrESCPressed())
        AndroidBackPathItem::AndroidBackButtonPressed();
}

void Game::LateUpdate() {
    if (isRunning || GameState < GameStateID::WorldMap)
        return;
    // The state stays InLevel through a match-3 level, whose scene has no board.
    const Ref<CameraManager> camera = CameraManager::Instance();
    if (!camera)
        return;
    if (GameState == GameStateID::InLevel)
        InputManager::LateUpdate_PlayingState();
    if (!m_last_nextLevelID.empty() || m_nextLevelID == kFriendCampID || InMatch3Area())
        return;
    camera->LateUpdate_Custom();
    camera->LateUpdate_Raycast();
    InputManager::FinalUpdate();
}

// --- Where the player is ---

bool Game::IsLoaded() {
    return s_instance && s_instance->m_gameDataLoaded;
}

Shared<LevelData> Game::CurrentLevelData() {
    return s_instance && s_instance->CurrentLevel ? s_instance->CurrentLevel->Data : nullptr;
}

std::string Game::CurrentLevelID() {
    return s_instance && s_instance->CurrentLevel ? s_instance->CurrentLevel->ID : std::string();
}

bool Game::InMatch3Area() {
    const Ref<match3::GameManager> manager = match3::GameManager::Instance();
    return manager && manager->CurrSceneType == SceneID::PlayScene;
}

bool Game::InAHomeArea() {
    return CurrentLevelIs(&LevelData::IsAHomeArea) && !InMatch3Area();
}

bool Game::InLevelOrHome() {
    return CurrentLevelDataExists() && !InMatch3Area();
}

bool Game::InPassLevel() {
    return CurrentLevelIs(&LevelData::IsPassLevel) && !InMatch3Area();
}

bool Game::InAnEventArea() {
    return CurrentLevelIs(&LevelData::IsEventLevel) && !InMatch3Area();
}

bool Game::InAwayLevel() {
    return CurrentLevelIs(&LevelData::IsALevel);
}

bool Game::InHomeCampArea() {
    return s_instance && s_instance->CurrentLevel && s_instance->CurrentLevel->IsHomeLevel();
}

bool Game::InAnEventArea_Type1_ResourceCollection() {
    return CurrentLevelIs(&LevelData::IsEventLevel_Type1_ResourceCollection);
}

bool Game::InAnEventArea_Type2_ScorePuzzle() {
    return CurrentLevelIs(&LevelData::IsEventLevel_Type2_ScorePuzzle);
}

bool Game::InLevelStart1() {
    return CurrentLevelIs(&LevelData::IsLevelStart1);
}

bool Game::InAChallengeArea() {
    return CurrentLevelIs(&LevelData::IsChallenge);
}

bool Game::isInLoadingScene() const {
    return engine::World::ActiveScene() == kTransitionScene;
}

// --- Status ---

// A friend's camp stands in the level's scene while the current level is still the one left for it, whose board is
// gone: that level is not up again until the player is back.
bool Game::IsLevelUp() {
    return s_instance && s_instance->m_isLevelLoadFinished && !IsChangingScenes && !m_gameDataReloadLevel &&
           GameState != GameStateID::InFriendCamp;
}

bool Game::IsSimulationPaused() {
    if (!s_instance)
        return true;
    if (!s_instance->m_last_nextLevelID.empty())
        return false;
    return PausedByPlayer || (s_instance->CurrentLevel && !s_instance->CurrentLevel->ShouldSimulateLevel());
}

bool Game::ShouldSaveInLevel() {
    return InAwayLevel() && !s_instance->CurrentLevel->RewardsSavedToFile;
}

bool Game::IsModalShowingInLevel() {
    return UISystem::Instance().HasUIShow();
}

bool Game::WorldMapV2() {
    return MergeGameAppConfig::TOLVO_ENABLED();
}

// It is stored the other way round, so that a new device has it on.
bool Game::IsHideWhiteHighLight() {
    return engine::Preferences::GetInt(Consts::PlayerPrefs_Setting_HideWhiteHighLight) == 0;
}

void Game::SetIsHideWhiteHighLight(bool hide) {
    engine::Preferences::SetInt(Consts::PlayerPrefs_Setting_HideWhiteHighLight, hide ? 0 : 1);
}

bool Game::AndroidBackButtonOrESCPressed() {
    return engine::Input::WasKeyReleased(engine::Key::Back);
}

bool Game::ScrollLockActive() const {
    return ScrollLock_SavedState || InAnEventArea_Type2_ScorePuzzle();
}

// --- The current level ---

void Game::SetLevel(Shared<Level> level) {
    CurrentLevel = std::move(level);
}

void Game::LevelCompleted() {
    EndLevelAs(*CurrentLevel, LevelStateID::Complete);
}

void Game::Defeated() {
    EndLevelAs(*CurrentLevel, LevelStateID::Defeat);
}

void Game::DeleteCurrentLevelNow() {
    if (std::exchange(DeleteCurrentLevel, false) && !CurrentLevel->Data->IsAHomeArea)
        ForgetPlay(*CurrentLevel);
}

void Game::DeleteCurrentLevelOnEnterLevelExist() {
    if (!CurrentLevelIs(&LevelData::IsDeleteCurrentLevel))
        return;
    DeleteCurrentLevel = false;
    if (CurrentLevel->Data->IsAHomeArea)
        return;
    CurrentLevel->Data->IsDeleteCurrentLevel = false;
    ForgetPlay(*CurrentLevel);
}

void Game::DeleteLevelData(const std::string& levelID) {
    const Shared<LevelData> row = LevelDataManager::Get(levelID);
    if (!row || Level::IsHomeLevel(levelID))
        return;
    row->TimesExitedWithoutEnd = 0;
    QzSaveLoad::ClearLevelData(levelID);
    GoalManager::ResetGoals(levelID);
}

// --- Pausing and quitting ---

// A scene change has saved before it began, so these two leave it at that.
void Game::OnApplicationPause(bool paused) {
    if (paused) {
        m_pausedAt = QzDate::UtcNow();
        if (!IsChangingScenes) {
            SaveCurrentSceneAndPlayerData();
            engine::RunContained("the cloud upload check", [] { ServerManager::Instance()->CheckAndUploadRoutine(); });
        }
        return;
    }
    Component_MonsterHome::Application_UnSuspended();
    m_resumedFromPause = true;
    CustomEventSender::Application_UnSuspended();
    AndroidBackPathItem::ResetAndInitStack();
}

// In the first frame after coming back, whose clocks have moved on where the notice of it may have come before they
// did. A friend's camp is only looked at: its objects rest by the friend's own game.
void Game::CatchUpTimeInBackground() {
    if (!std::exchange(m_resumedFromPause, false))
        return;
    const std::optional<engine::DateTime> pausedAt = std::exchange(m_pausedAt, std::nullopt);
    if (pausedAt && GameState != GameStateID::InFriendCamp)
        DrawnObject::Application_UnSuspended((QzDate::UtcNow() - *pausedAt).TotalSeconds());
}

void Game::RunShutdownTasks() {
    if (!std::exchange(IsShuttingDown, true) && !IsChangingScenes)
        SaveCurrentSceneAndPlayerData();
}

void Game::OnApplicationQuit() {
    RunShutdownTasks();
}

// One clean-up at a time, once what is no longer held is freed.
void Game::OnLowMemory() {
    if (m_gameDataLoaded)
        GardenUtils::CleanMemoryOnceFreed();
}

void Game::Quit() {
    UISystem& ui = UISystem::Instance();
    if (ui.HasUIInStack()) {
        ui.CloseUIPanel_StackFirst();
        return;
    }
    ui.ShowUI(MakeShared<UIPanelData_CommonPopupSmall>(
        Wording::Term("Script/Android_BackExitConfirm_Header"), Wording::Term("Script/Android_BackExitConfirm_Body"),
        UIBtnType::Red, Wording::Term("Script/Button_Exit"), Bind(this, &Game::AndroidQuitConfirmed), nullptr));
}

// The game ends in this frame, so its last save is stored now and not in a next one.
void Game::AndroidQuitConfirmed() {
    RunShutdownTasks();
    SaveUtils::StoreHeldWrites();
    PlatformSdk::Instance().OnKill();
}

// --- The home, and the server's messages that wait for it ---

void Game::OnGameEnterCamp() {
    const int earlierEntries = m_numOfTimesPlayerEnteredCamp++;
    m_gameDataReloadLevel = false;
    if (earlierEntries == 1)
        MMHelper::CheckBlockLocalAccount();
    if (earlierEntries > 0)
        return;

    QzAnalyticsHelper::login_completed();
    PlatformSdkListener::OnInAppMessageEvent.Subscribe(this, &Game::OnInAppMessage);
    StartRoutine(QueryBilling());
    GoogleAchievementManager::Instance().UpdateGoogleRank(DrawnObject::GetCampDragonPower());
    PlatformSdkListener::OnAccountBanned.Subscribe(this, &Game::OnAccountBanned);
}

Routine Game::QueryBilling() {
    co_await WaitSeconds(1);
    PlatformSdk::Instance().HasPaid(kAllPurchases);
}

void Game::OnInAppMessage(const std::string& payload) {
    if (Json::TryParse(payload).value_or(Json())["action"].AsString() != "block")
        return;
    UISystem::Instance().ShowUI(MakeShared<UIPanelData_CommonPopupSmall>(Wording::Term("TaskResult/DataError"),
                                                                         Wording::Term("Dialogs/Account_Error")));
    MMHelper::BlockedAccount();
}

void Game::OnAccountBanned(const std::string& /*json*/) {
    UISystem::Instance().ShowUI(MakeShared<UIPanelDataBase>(Consts::UIPanel_Forbidden, UIShowLayer::Popup));
}
