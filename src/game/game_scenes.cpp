// Leaving one scene for another: the save, the closing of the panels, and the load through the transition scene.

#include "core/globals/garden_utils.h"
#include "core/globals/globals.h"
#include "core/pools/u_pool_cache.h"
#include "engine/canvas/ui.h"
#include "engine/values/numbers.h"
#include "engine/values/strings.h"
#include "game/consts.h"
#include "game/game.h"
#include "game/levels/level.h"
#include "game/levels/level_data.h"
#include "game/levels/level_data_manager.h"
#include "game/scenes/game_loader.h"
#include "game/scenes/scene_loading.h"
#include "garden/board/input/master_object_mover.h"
#include "garden/board/layers/component_camera_bg.h"
#include "garden/creatures/enemy.h"
#include "garden/creatures/monster.h"
#include "garden/creatures/owned_monster_manager.h"
#include "garden/extras/home_decorations.h"
#include "garden/extras/particle_manager.h"
#include "garden/extras/save_load.h"
#include "platform/assets/asset_fetch_system.h"
#include "progress/goals/goal_manager.h"
#include "progress/goals/goal_widgets.h"
#include "services/analytics/level_utils.h"
#include "services/module/qz_services.h"
#include "services/module/timer_service.h"
#include "services/save/qz_save_load.h"
#include "settings/text/script_localization.h"
#include "ui/framework/material_cache_manager.h"
#include "ui/framework/pictures_ahead.h"
#include "ui/framework/ui_panel_data_base.h"
#include "ui/framework/ui_panel_scene_change.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/common_ui_system.h"
#include "ui/hud/hud_parts.h"
#include "ui/hud/in_level_ui_event_handler.h"
#include "ui/hud/ui_panel_main_panel.h"
#include "ui/widgets/bouncing_arrow.h"

using engine::World;

namespace {

constexpr float kPanelHideSeconds = 0.35f;
// The cover over the way to a friend's camp.
constexpr auto kRoutedSwitch = "scenes/RoutedSwitch";

Task<> OpenScene(std::string name) {
    if (!co_await AddressableSystem::Instance().LoadSceneAsync(name))
        throw std::runtime_error(fmt::format("the scene '{}' is missing", name));
}

Task<> ShowMatch3TopBar() {
    const TaskSource<> shown;
    const auto request = MakeShared<UIPanelDataBase>(Consts::Match3UI_TopBar, UIShowLayer::Main);
    UISystem::Instance().ShowUI(request->SetAudioEffectActive(false)->SetManagedBySystem(false), {},
                                [shown] { shown.SetResult(); });
    return shown.GetTask();
}

Ref<UIPanel_Loading> LoadingPanel() {
    const Ref<CommonUISystem> hud = CommonUISystem::Instance();
    return hud ? hud->uiPanel_loadPanel : nullptr;
}

} // namespace

// --- Asking for a scene ---

void Game::LoadLevel(const std::string& levelID) {
    const Shared<LevelData> row = LevelDataManager::Get(levelID);
    const std::string loadText = row && row->IsAHomeArea ? ScriptLocalization::Script::Load_EnteringCamp()
                                                         : ScriptLocalization::Script::Load_EnteringLevel();
    // Once for the change, which the scene that comes of it enables again: a scene asked for while another is still
    // to come, or still being built, takes that one's place and its enabling, where each such change left the goals a
    // step further from progressing.
    PreSceneChange(levelID);
    if (m_currentScene == SceneID::Scene_Level && !std::exchange(m_goalsHeldForChange, true))
        GoalManager::DisableGoalProgression();
    if (row && m_last_nextLevelID.empty())
        GameState = GameStateID::LoadingLevel;
    m_nextLevelID = levelID;
    const bool toMatch3 = InMatch3Area();
    // The level's bar shows as its scene opens, in the frame that starts to tear down this one: its template is built
    // from now on.
    if (toMatch3)
        UISystem::BuildPanelAhead(Consts::Match3UI_TopBar);
    if (!toMatch3) {
        Level::ReadSaveAhead(levelID);
        Component_CameraBg::ReadSkyAhead(row && row->IsAHomeArea);
    }
    FlushAndLoadScene(toMatch3 ? SceneID::PlayScene : SceneID::Scene_Level, loadText);
}

void Game::Request_LoadHome(bool /*fallbackToWorld*/) {
    if (m_mostRecentHomeID.empty())
        m_mostRecentHomeID = Level::LevelHomeID;
    LoadLevel(m_mostRecentHomeID);
}

// The home stands in for a world map.
void Game::Request_LoadWorldMap(bool /*saveState*/, bool /*needShowScreenTransition*/) {
    Request_LoadHome();
}

void Game::FlushAndLoadScene(SceneID sceneId, const std::string& loadText) {
    StartRoutine(ChangeAndLoadScene(sceneId, loadText));
}

// --- Saving what is left behind ---

void Game::PreSceneChange(const std::string& nextLevelID) {
    const bool isSameLevel = m_currentScene == SceneID::Scene_Level && CurrentLevel && CurrentLevel->ID == nextLevelID;
    PreSceneChange(!isSameLevel);
}

void Game::PreSceneChange(bool saveState) {
    IsChangingScenes = true;
    if (saveState)
        SaveCurrentSceneAndPlayerData();
}

void Game::SaveCurrentSceneAndPlayerData() {
    // During a reload the store holds the restored game and the scene still the one that it replaces.
    if (SaveLoad::SAVE_DISABLED() || m_gameDataReloadLevel)
        return;
    // A friend's camp stands in the level scene too, while the current level is still the one that was left.
    if (m_currentScene == SceneID::Scene_Level && GameState != GameStateID::InFriendCamp)
        TrySaveLevel_OrResetCompletedLevel();
    else if (m_currentScene == SceneID::Scene_Level || m_currentScene == SceneID::Scene_Loading)
        QzSaveLoad::SaveEssentials();
}

void Game::TrySaveLevel_OrResetCompletedLevel() {
    const Shared<LevelData> row = CurrentLevelData();
    if (!row)
        return;
    if (!row->Saves) {
        DeleteCurrentLevelNow();
        return;
    }

    // A level that is saved brings its creatures' records up to date as it saves.
    if (DeleteCurrentLevel) {
        if (CurrentLevel->IsWhole())
            OwnedMonsterManager::UpdateAllOwnedMonsterDataFromCurrentLevel();
        DeleteCurrentLevelNow();
        QzSaveLoad::SaveEssentials();
    } else {
        ++row->TimesExitedWithoutEnd;
        if (row->IsAHomeArea)
            QzSaveLoad::SaveCamp(CurrentLevel);
        else
            QzSaveLoad::SaveLevel(CurrentLevel);
    }
    if (!IsShuttingDown)
        LevelDataManager::ReTallyNumStarsEarned();
}

// --- Loading the scene ---

// The update starts the load once this has closed the panels.
Routine Game::ChangeAndLoadScene(SceneID sceneId, std::string loadText) {
    _isWaitingForFlushToLoadScene = true;
    _didReceiveFlushToLoadLevel = false;
    _waitingForFlushLoadingText = loadText;

    UISystem& ui = UISystem::Instance();
    if (std::exchange(_loadSceneIdAfterFlush, sceneId) == SceneID::PlayScene)
        ui.HideUI(Consts::Match3UI_TopBar);
    // What waits its turn would open over the next scene as the panels here close: it waits for the home instead.
    ui.HoldOverWaitingPanels();
    if (ui.HasUIShow()) {
        ui.HideAllUI();
        if (Level::IsHomeLevel(m_nextLevelID) && m_gameDataReloadLevel)
            SetScreenTransitionProgress(0.95f);
        co_await WaitFrame();
    }
    _didReceiveFlushToLoadLevel = true;
}

Task<> Game::LoadGameScene(SceneID scene) {
    if (std::exchange(_isLoadingLevel, true))
        co_return;
    SetScene(SceneID::SCENE_SWITCH);
    SceneExitCleanup();

    if (World::ActiveScene() != GameLoader::kSceneName)
        co_await OpenScene(kTransitionScene);
    GardenUtils::CleanMemoryOnceFreed();
    if (scene == SceneID::PlayScene)
        co_await ShowMatch3TopBar();
    co_await OpenScene(EnumName(scene));
    _isLoadingLevel = false;
}

void Game::OnSceneLoaded(const std::string& /*name*/) {
    if (World::ActiveScene() == GameLoader::kSceneName) {
        m_currentScene = SceneID::GAME_LOADER;
        m_previousScene = SceneID::APP_LOADER;
        return;
    }
    SetScene(Globals::GetEnumValue<SceneID>(World::ActiveScene()));
    TriggeredEventEligibilityPopup = false;
    TriggeredEventEntryPopup = false;
}

void Game::SetScene(SceneID scene) {
    if (m_currentScene != SceneID::SCENE_SWITCH)
        m_previousScene = m_currentScene;
    m_currentScene = scene;
}

void Game::SceneExitCleanup() {
    BouncingArrow::SceneExitCleanup();
    if (const auto ui = InLevel_UIEventHandler::Instance()) {
        if (ui->homeDecorations)
            Destroy(std::exchange(ui->homeDecorations, nullptr)->Object());
        // An open goal's card tells of a goal of the scene that is left, and goes with it, where it stood open over
        // the next garden with the last one's goal, and its price to skip, until a slot was tapped.
        if (const auto hud = hud::MainPanel(); hud && hud->GoalContainer && hud->GoalContainer->goalInfoPanel)
            ui->HideGoalInfoPanel();
    }
}

void Game::SceneChangeCleanup() {
    UPoolCache::Instance().SceneChangeCleanup();
    DrawnObject::SceneChangeCleanup();
    Monster::Monster_SceneChangeCleanup();
    Enemy::Enemy_SceneChangeCleanup();
    ParticleManager::SceneChangeCleanup();
    MasterObjectMover::Instance().SceneChangeCleanup();
    CriticalMassRemoval::SceneChangeCleanup();
    QzServices::GetTimerService()->RemoveAllListeners();
    EffectManager::SceneChangeCleanup();
    LevelUtils::Stats().Reset();
    IsChangingScenes = false;
}

// --- A friend's camp ---

void Game::LoadFriendCamp(Shared<QzUserModel> user, Shared<QzFriendCamp> campData) {
    ShowScreenTransition(ScriptLocalization::Script::Load_EnteringCamp());
    PreSceneChange(true);
    GameState = GameStateID::LoadingFriendCamp;
    _isLoadingLevel = true;
    SetScene(SceneID::SCENE_SWITCH);
    SceneExitCleanup();
    StartRoutine(RouteToFriendCamp(std::move(user), std::move(campData)));
}

Routine Game::RouteToFriendCamp(Shared<QzUserModel> user, Shared<QzFriendCamp> campData) {
    i_user = user;
    i_campData = campData;
    // The cover's backdrop fills the screen, and is long gone from the pictures shown since the splash: it is read
    // while the panels go, so that the frame that covers the way need not read it itself.
    pictures_ahead::ReadNamedBy(kRoutedSwitch);
    UISystem::Instance().HoldOverWaitingPanels();
    if (UISystem::Instance().HasUIShow()) {
        UISystem::Instance().HideAllUI();
        co_await WaitSeconds(kPanelHideSeconds);
    }
    co_await WaitFrame();
    co_await pictures_ahead::WaitUntilReadNamedBy(kRoutedSwitch);

    m_last_nextLevelID = kFriendCampID;
    m_nextLevelID = kTransitionScene;
    co_await World::LoadScene(kTransitionScene);
    Instantiate(kRoutedSwitch);
    _isLoadingLevel = false;
}

void Game::Update_FinishLoadingFriendCamp() {
    if (m_currentScene != SceneID::Scene_Level)
        return;
    GameState = GameStateID::InFriendCamp;
    // Arrived: the way home is an ordinary level load again.
    m_last_nextLevelID.clear();
    SceneChangeCleanup();
}

// --- What is shown meanwhile ---

void Game::ShowScreenTransition(const std::string& loadingText) {
    if (const auto ui = InLevel_UIEventHandler::Instance())
        ui->ShowLoadTransition(engine::Replace(loadingText, "…", ""));
}

void Game::HideScreenTransition() {
    if (const auto ui = InLevel_UIEventHandler::Instance())
        ui->HideLoadTransition();
}

void Game::SetScreenTransitionProgress(float progress, const std::optional<std::string>& loadingText) {
    if (InLevel_UIEventHandler::Exists()) {
        if (const Ref<UIPanel_Loading> panel = LoadingPanel(); panel && panel->LoadTransitionProgressBar)
            panel->LoadTransitionProgressBar->SetValue(progress);
        if (loadingText)
            SetScreenTransitionProgressText(fmt::format("{}%", engine::CeilToInt(progress * 100)));
    } else if (const Ref<GameLoader> loader = GameLoader::Instance()) {
        loader->SetLoadProgressTo(progress);
        if (loadingText)
            loader->SetLoadingTextOverride(*loadingText);
    }
}

void Game::SetScreenTransitionProgressText(const std::string& text) {
    if (const Ref<UIPanel_Loading> panel = LoadingPanel(); panel && panel->LoadTransitionProgressLabel)
        panel->LoadTransitionProgressLabel->SetText(text);
}

Ref<Scene_Loading> Game::TransitionScene() {
    if (!gameLoader)
        gameLoader = World::FindComponent<Scene_Loading>();
    return gameLoader;
}

void Game::SetLoadingPercentage(int displayProgress) {
    if (const Ref<Scene_Loading> scene = TransitionScene()) {
        scene->m_loadProgressBar->SetValue(static_cast<float>(displayProgress) / 100);
        scene->LoadProgressText->SetText(fmt::format("{}%", displayProgress));
    }
}

void Game::SetLoadingPercentage(const std::string& loadingText) {
    if (const Ref<Scene_Loading> scene = TransitionScene())
        scene->LoadingText->SetText(loadingText);
}
