// The start-up routine, and the reload after a cloud restore.

#include "data/definitions/match_object_definition.h"
#include "data/definitions/table_row.h"
#include "economy/ads/ad_manager.h"
#include "economy/billing/in_app_message_system.h"
#include "economy/premium_shop_system.h"
#include "economy/rewards/reward_pack_system.h"
#include "engine/scene/templates.h"
#include "engine/scene/templates_ahead.h"
#include "game/consts.h"
#include "game/game.h"
#include "game/levels/level.h"
#include "game/levels/level_data_manager.h"
#include "game/load_rows.h"
#include "game/load_steps.h"
#include "game/scenes/game_loader.h"
#include "garden/creatures/monster.h"
#include "garden/extras/elf_store_house_manager.h"
#include "match3/bridge/match3_energy_manager.h"
#include "match3/bridge/match3_item_manager.h"
#include "platform/assets/asset_fetch_system.h"
#include "platform/audio/audio_service.h"
#include "platform/bridge/platform_sdk.h"
#include "platform/config/config_service.h"
#include "platform/firebase/firebase_system.h"
#include "progress/goals/goal_manager.h"
#include "progress/tips/tome_tip.h"
#include "progress/tutorial/ui_tutor_manager.h"
#include "services/cloud/cloud_backup.h"
#include "services/module/qz_services.h"
#include "services/save/qz_save_load.h"
#include "settings/device/vibrate_system.h"
#include "ui/framework/ui_panel_data_base.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/app_resource_constant.h"
#include "ui/hud/common_ui_system.h"
#include "ui/hud/ui_panel_main_panel.h"

#include <memory>
#include <vector>

namespace {

constexpr float kMusicVolume = 0.3f;
constexpr float kSoundVolume = 1;
// How much of the main panel's template is built a frame: it has over a thousand components.
constexpr int kMainPanelComponentsAFrame = 300;
// And how much of its copy, which costs less a component.
constexpr int kMainPanelCopiedAFrame = 1000;

void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active) {
    for (const Ref<SceneObject>& object : objects) {
        if (object)
            object->SetActive(active);
    }
}

// --- The reload's actions, one a frame ---

void ForgetTheOldGame() {
    UISystem::Instance().HideAllUI();
    Monster::LoadingSleeperToHomeGuidMap.Clear();
    Monster::LoadingRelaxerToHomeGuidMap.Clear();
    TomeTip::ResetAllProgress();
    RewardPackSystem::Instance().ForgetLoadedLists();
    AdManager::Instance().ForgetLoadedRecords();
}

void ReloadDailyQuest() {
    load_steps::RestoreDailyQuest(QzSaveLoad::LoadPlayerData(true));
    load_rows::Run(load_rows::Sequence::Reload, load_rows::kDailyQuestStep);
}

using load_rows::kFeaturesStep;

// The tables of the levels and their goals, which the step of the levels reads again, made into rows meanwhile from
// the reload's first frame on, and the goals made from their rows.
std::unique_ptr<TablesAhead>& LevelTablesAhead() {
    static std::unique_ptr<TablesAhead> tables;
    return tables;
}

void ReadLevelTablesAhead() {
    std::vector<const char*> tables(LevelDataManager::k_DataResourceFileName.begin(),
                                    LevelDataManager::k_DataResourceFileName.end());
    tables.insert(tables.end(), GoalManager::k_DataResourceFileName.begin(), GoalManager::k_DataResourceFileName.end());
    LevelTablesAhead() = std::make_unique<TablesAhead>(tables, GoalManager::MakersAhead());
}

void ReloadLevelsAndGoals() {
    const std::unique_ptr<TablesAhead> tables = std::move(LevelTablesAhead());
    LevelDataManager::ReloadFromSave(tables.get());
    Level::ReloadFromSave();
    GoalManager::LoadGoals(tables.get());
    GoalManager::InitActiveGoalsWithSaveFileData(Consts::LEVEL_HOME);
    load_rows::Run(load_rows::Sequence::Reload, load_rows::kLevelsAndGoalsStep);
}

void ReloadCreatures() {
    load_steps::RestoreOwnedMonsters();
    Game::SetScreenTransitionProgress(0.36f);
    load_rows::Run(load_rows::Sequence::Reload, load_rows::kCreaturesStep);
}

void ReloadTutorials() {
    if (const Ref<UI_TutorManager> tutor = UI_TutorManager::Instance())
        tutor->ReloadTutor();
}

// The game's own share of the last action, between the features' rows.
void ReloadShopsAndStock() {
    ElfStoreHouseManager::Instance().ReInfo();
    Match3EnergyManager::Instance().ReloadAction();
    Match3ItemManager::Instance().ReloadAction();
}

[[maybe_unused]] const bool kRows[] = {
    load_rows::Add({load_rows::Sequence::Reload, kFeaturesStep, 20, ReloadShopsAndStock}),
    load_rows::Add(
        {load_rows::Sequence::Reload, kFeaturesStep, 40, [] { CommonUISystem::Instance()->InitRemoteActivity(true); }}),
};

struct ReloadAction {
    int number;
    void (*work)();
    float progressAfter; // 0 to leave the bar as it is
};

// The numbers that are missing are frames without work.
constexpr ReloadAction kReloadActions[] = {
    {1, ForgetTheOldGame, 0.28f},
    {2, [] { load_steps::RestorePlayer(true); }, 0.3f},
    {3, load_steps::RestoreSettings, 0.32f},
    {5, load_steps::RestoreTips, 0.4f},
    {6, load_steps::RestoreDiscoveries, 0.42f},
    {7, load_steps::RestorePurchaseHistory, 0.45f},
    {8, ReloadDailyQuest, 0.5f},
    {9, ReloadLevelsAndGoals, 0.6f},
    {10, ReloadCreatures, 0.65f},
    {11, ReloadTutorials, 0.7f},
    {12, [] { load_rows::Run(load_rows::Sequence::Reload, load_rows::kChestRoomStep); }, 0.75f},
    {13, [] {}, 0.8f},
    {14, [] {}, 0.85f},
    {kFeaturesStep, [] { load_rows::Run(load_rows::Sequence::Reload, kFeaturesStep); }, 0},
};
constexpr int kLastReloadAction = 20;

} // namespace

// --- Start-up ---

Routine Game::Coroutine_LoadGame() {
    co_await WaitEndOfFrame();
    SetAllActive(_enableAfterLoading, false);
    co_await StartPlatform();
    co_await PrepareMainPanel();
    co_await RunLoadSteps();
    FinishLoading();
}

Routine Game::StartPlatform() {
    LoadScript::IncLoadProgress(LoadScriptID::SDK, 0.8f);
    co_await PlatformSdk::Instance().InitAsync(true);
    co_await ConfigService::InitializeWithLocal();
    co_await AddressableSystem::Instance().InstantiateAsync(AppResourceConstant::AssetTemplate_AudioManager);

    LoadScript::IncLoadProgress(LoadScriptID::SDK, 2);
    UISystem::Instance().InitSystem();
    UISystem::Instance().InitSceneChange();
    co_await WaitFrame();

    FirebaseSystem::Instance().InitSystem();
    QzServices::Init();
    AudioService::Initialize();
    AudioService::SetMusicVolume(kMusicVolume);
    AudioService::SetSoundVolume(kSoundVolume);
    LoadScript::IncLoadProgress(LoadScriptID::Core, 0.5f);
    co_await WaitFrame();
}

// The main panel is made once, and stays hidden until the first level is up. Its template is built a share a frame,
// and then copied a share a frame, before the frame that makes the panel from that copy, as all of it in one frame
// would make a long frame.
Routine Game::PrepareMainPanel() {
    if (engine::Templates::Exists(Consts::UIPanel_MainPanel)) {
        while (!engine::BuildTemplateAhead(Consts::UIPanel_MainPanel, kMainPanelComponentsAFrame))
            co_await WaitFrame();
        while (!engine::CopyTemplateAhead(Consts::UIPanel_MainPanel, kMainPanelCopiedAFrame))
            co_await WaitFrame();
    }
    co_await WaitFrame();
    const TaskSource<> shown;
    const auto request = MakeShared<UIPanelDataBase>(Consts::UIPanel_MainPanel, UIShowLayer::Main);
    UISystem::Instance().ShowUI(request->SetManagedBySystem(false), {}, [shown] {
        if (const auto panel = UISystem::Instance().TryGetUI<UIPanel_MainPanel>(Consts::UIPanel_MainPanel)) {
            CommonUISystem::Instance()->mainPanel = panel;
            panel->Object()->SetActive(false);
        }
        shown.SetResult();
    });
    co_await shown.GetTask();
    LoadScript::IncLoadProgress(LoadScriptID::Core, 1);
    co_await WaitFrame();
}

Routine Game::RunLoadSteps() {
    int scriptCount = 1;
    for (bool isDone = false; !isDone;) {
        bool waitOneFrame = false;
        isDone = InitializeNextScript(scriptCount, waitOneFrame);
        if (waitOneFrame || isDone)
            co_await WaitFrame();
    }
}

bool Game::InitializeNextScript(int& scriptCount, bool& waitOneFrame) {
    const auto showName = [](const char* name) {
        if (name && GameLoader::Instance())
            GameLoader::Instance()->TryShowDebugLoadText(name);
    };
    waitOneFrame = false;
    const std::span<const load_steps::Step> steps = load_steps::All();
    if (scriptCount < 1 || scriptCount > std::ssize(steps)) {
        showName("ALL SCRIPTS INITIALIZED");
        return true;
    }

    const load_steps::Step& step = steps[scriptCount - 1];
    showName(step.name);
    DataLoadStateID loadState = DataLoadStateID::AllDataLoaded;
    waitOneFrame = engine::RunContained(fmt::format("load step {}", scriptCount), [&] { loadState = step.Run(); });
    // A game that is only partly loaded must never replace the backup.
    if (!waitOneFrame)
        FirebaseSystem::Instance().SetForbidUploadCloudData(true);
    if (loadState == DataLoadStateID::AllDataLoaded)
        ++scriptCount;
    return false;
}

void Game::FinishLoading() {
    SetAllActive(_enableAfterLoading, true);
    LoadScript::CleanUpAfterLoad();
    MatchObjectDefinition::CleanUpAfterLoad();
    TomeTip::CleanUpAfterLoad();
    ShakeOn = Consts::SaveKey_SettingShakeOn.Exists() ? Consts::SaveKey_SettingShakeOn.Get()
                                                      : VibrateSystem::HasAmplitudeControl();
    PlatformSdk::Instance().PostLoaded();
    // What a restore's reload had still to take up, a start after it was cut short has taken up by now.
    CloudBackup::SettleRestore();
    m_gameDataLoaded = true;
    OnGameLoad();
}

void Game::OnGameLoad() {
    LevelDataManager::HandleFirestoreLevelStatListLostData();
    InAppMessageSystem::Instance().InitSystem();
}

// --- Reload ---

void Game::ReloadFromSave() {
    StartRoutine(Coroutine_ReLoadGame());
}

Routine Game::Coroutine_ReLoadGame() {
    m_gameDataReloadLevel = true;
    m_last_nextLevelID.clear();
    // The levels' action restores the home's goals from its save, which is read meanwhile.
    GoalManager::ReadSavedGoalsAhead(Consts::LEVEL_HOME);
    co_await ConfigService::InitializeWithLocal();
    ReadLevelTablesAhead();
    for (int scriptNumber = 1; !TryReloadFrameAction(scriptNumber);)
        co_await WaitFrame();

    SetScreenTransitionProgress(0.9f);
    LevelDataManager::HandleFirestoreLevelStatListLostData();
    co_await WaitFrame();
    FirebaseSystem::Instance().SetDownloadCloudDataFinish(true);
    CloudBackup::SettleRestore();
    Request_LoadHome();
}

bool Game::TryReloadFrameAction(int& scriptNumber) {
    if (scriptNumber < 1 || scriptNumber > kLastReloadAction)
        return true;
    const auto action = std::ranges::find(kReloadActions, scriptNumber++, &ReloadAction::number);
    if (action == std::end(kReloadActions))
        return false;
    if (engine::RunContained(fmt::format("reload action {}", action->number), action->work) &&
        action->progressAfter > 0)
        SetScreenTransitionProgress(action->progressAfter);
    return false;
}
