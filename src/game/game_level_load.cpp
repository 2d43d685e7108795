// Finishing a level's load once its scene is up.

#include "core/globals/garden_utils.h"
#include "core/time/clocks.h"
#include "data/catalogues/shop_menus.h"
#include "data/definitions/match_object_definition.h"
#include "data/definitions/prefab_db.h"
#include "economy/billing/billing.h"
#include "economy/rewards/reward_item.h"
#include "engine/scene/templates.h"
#include "engine/scene/templates_ahead.h"
#include "engine/scene/world.h"
#include "game/consts.h"
#include "game/game.h"
#include "game/home_entry_rows.h"
#include "game/levels/level.h"
#include "game/levels/level_data.h"
#include "game/levels/level_data_manager.h"
#include "game/levels/level_manager.h"
#include "game/quests/daily_quest_manager.h"
#include "game/quests/ship_pass.h"
#include "game/scenes/game_loader.h"
#include "garden/board/camera_manager.h"
#include "garden/board/input/input_manager.h"
#include "garden/creatures/monster.h"
#include "match3/bridge/match3_reward_manager.h"
#include "match3/level/level_controller.h"
#include "platform/assets/asset_loader_service.h"
#include "platform/bridge/platform_sdk.h"
#include "platform/config/remote_config_system.h"
#include "progress/goals/goal_manager.h"
#include "progress/goals/task_lists.h"
#include "progress/tips/ui_panel_tome_tip_dialog.h"
#include "services/config/app_config.h"
#include "services/module/time_system.h"
#include "services/save/qz_save_load.h"
#include "settings/panels/ui_panel_rate_us.h"
#include "ui/framework/material_cache_manager.h"
#include "ui/framework/pictures_ahead.h"
#include "ui/framework/ui_panel_scene_change.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/app_resource_constant.h"
#include "ui/hud/common_ui_system.h"
#include "ui/hud/in_level_ui_event_handler.h"
#include "ui/hud/ui_panel_main_panel.h"

using engine::DateTimeOffset;

namespace {

constexpr float kZoomMin = 3.02f;
constexpr float kZoomMax = 11.3f;
constexpr auto kRatingOffered = "rate_by_level";

float WidestZoom() {
    const std::string id = Game::CurrentLevelID();
    if (id == "Level_Sidejob1")
        return 6.5f;
    if (id == "Level_Sidejob2")
        return 13.4f;
    return Game::InAnEventArea_Type2_ScorePuzzle() ? CameraManager::k_zoomWidest_InPuzzleEvent : kZoomMax;
}

bool IsShipOnBoard() {
    return std::ranges::any_of(DrawnObject::DrawnObjectLists,
                               [](const auto& entry) { return entry.first->PrefabName == "Vuzi_Ship"; });
}

// Match-3 wins are counted while the garden is away, and reported once it is back. The count is cleared in the save of
// what they gave, so that a kill at any moment finds them either still to report or reported.
void ReportStoredMatch3Wins() {
    const int wins = Consts::SaveKey_Goal_Match3_FinishLevelTimes.Get();
    if (wins <= 0)
        return;
    QzSaveLoad::SaveTogether([wins] {
        for (int i = 0; i < wins; ++i) {
            GoalManager::FinishMatch3LevelOnce();
            ReportToTaskLists(GameActionTypeID::Puzzle, 1);
        }
        Consts::SaveKey_Goal_Match3_FinishLevelTimes.Set(0);
    });
}

void OfferRatingOnce() {
    const int level =
        RemoteConfigSystem::Instance().GetRemoteConfig_Int("rate_us_level", Fernhollow::Config::RATE_US_POPUP_LEVEL);
    if (PlatformSdk::Instance().MMGetBoolValue(kRatingOffered, false) ||
        match3::LevelController::CurrentLevel() != level)
        return;
    UISystem::Instance().ShowUI(MakeShared<UIPanelData_RateUs>(UIShowLayer::Popup));
    PlatformSdk::Instance().MMSetBoolValue(kRatingOffered, true);
}

DateTimeOffset MidnightAfter(DateTimeOffset time) {
    return {time.Date().AddDays(1), time.Offset()};
}

// What a frame builds, and copies, of the templates that the home's entry makes its objects from.
constexpr int kHomeComponentsAFrame = 300;
constexpr int kHomeCopiedAFrame = 1000;

// The home's scenery, the ship of the daily quests with its bar and the daily chest's plinth are made in the frame
// that the cover lifts in, which had also to build their templates the first time and to copy them each time. They
// are built and copied here instead, a share a frame, while the garden is built behind the cover, and that frame
// takes the copies; a template that cannot be built is left to the load, which says what is wrong with it. Their
// pictures are read meanwhile, so that the frame that first shows them need not read them either.
Routine BuildHomeTemplatesAhead() {
    for (const std::string_view address :
         {std::string_view("HomeAreaRoot"), std::string_view(AppResourceConstant::AssetTemplate_DailyQuest_Ship),
          std::string_view(Consts::UI_InWorld_DailyQuest_Progress),
          std::string_view(AppResourceConstant::AssetTemplate_DailyChest)}) {
        try {
            if (!engine::Templates::Exists(address))
                continue;
            while (!engine::BuildTemplateAhead(address, kHomeComponentsAFrame))
                co_await WaitFrame();
            if (pictures_ahead::ReadNamedBy(address))
                co_await WaitFrame();
            while (!engine::CopyTemplateAhead(address, kHomeCopiedAFrame))
                co_await WaitFrame();
        } catch (const engine::TemplateError&) {
        }
    }
}

} // namespace

Task<> Game::Update_FinishLevelLoad() {
    if (!IsLevelSceneUp())
        co_return;
    m_isLevelLoadFinished = false;
    CommonUISystem::Instance()->mainPanel->Object()->SetActive(true);
    // The heads-up display first shows as the cover lifts; its pictures have the build's frames to be read. Its
    // buttons show as the game opens them, and its icons as events come, which may be long after: the small pictures
    // are kept read until the next garden comes in, as the display may show them at any time meanwhile.
    static std::shared_ptr<const void> displayShows;
    displayShows = std::make_shared<int>();
    pictures_ahead::ReadAllKeptWhile(*CommonUISystem::Instance()->mainPanel->Object(), displayShows);
    // So do what the scene brings with the board, such as the home's fountain off its shore.
    for (const Ref<SceneObject>& root : engine::World::Roots()) {
        if (root && root->IsActiveInHierarchy())
            pictures_ahead::Read(*root);
    }
    // A level that opens with a tip shows it a moment after the cover lifts, in the dialog that waits hidden above
    // every scene; its pictures are read meanwhile, and let go of as any read ahead are should it not show after all.
    if (const Shared<LevelData> next = LevelDataManager::Get(m_nextLevelID); next && Level::OpensWithTip(*next)) {
        if (const Ref<UIPanel_TomeTipDialog>& tip = UISystem::Instance().uIPanel_TomeTip)
            pictures_ahead::ReadAll(*tip->Object());
    }
    SceneChangeCleanup();
    co_await PreloadLevelResources();
    co_await MaterialCacheManager::PreloadAsync(
        std::vector<std::string>{"UI_Color_vary", "SkeletonGraphicDefault", "SkeletonGraphic_BPElf_012"});

    // The garden is built over several frames, behind the splash or the cover of the change of scene. Where neither
    // is up, the cover is, until the garden stands and shows at once, as one built in a single frame would.
    const bool covered = !GameLoader::IsSplashUp() && UIPanel_SceneChange::RaiseAtOnce();
    if (const Shared<LevelData> next = LevelDataManager::Get(m_nextLevelID);
        next && next->IsAHomeArea && !next->IsEventLevel())
        StartRoutine(BuildHomeTemplatesAhead());
    const Shared<Level> level = co_await Level::Load(m_nextLevelID);
    if (covered)
        UIPanel_SceneChange::DropAtOnce();
    // Another scene was asked for while this one was being built, and comes next: this one is never played.
    if (IsChangingScenes)
        co_return;
    if (!level->LoadComplete && !level->IsHomeLevel()) {
        // There is nothing to play here, and its save has not been touched. Leaving undoes the enabling.
        m_goalsHeldForChange = false;
        GoalManager::EnableGoalProgression();
        m_mostRecentHomeID = Level::LevelHomeID;
        Request_LoadHome();
        co_return;
    }
    if (InAwayLevel())
        LevelManager::Instance()->SetLastEnterLevelIndex(level->Data->LevelIndex);
    m_mostRecentLevelID = m_nextLevelID;
    GameState = GameStateID::InLevel;
    InputManager::allowDrag = true;
    SetUpCamera();
    Monster::PausedByGuide = false;

    GoalManager::HomeLoaded_RefreshHaveObjectGoals();
    LevelManager::Instance()->RefreshUnlockLevelData();
    co_await InLevel_UIEventHandler::Instance()->CurrentLevelReady();
    level->LoadComplete_StartPlaying();
    m_goalsHeldForChange = false;
    GoalManager::EnableGoalProgression();
    if (level->Data->IsAHomeArea)
        co_await EnterHome();
    Monster::LevelLoadComplete();
    ReportStoredMatch3Wins();
    OfferRatingOnce();

    UIPanel_SceneChange::CloseWhenReady();
    GameLoader::DismissSplash();
    co_await WaitEndOfFrame();
    co_await WaitEndOfFrame();
    DrawnObject::ClampAllSavedLootOrbsIntoPlayableBounds();
    m_isLevelLoadFinished = true;
    Billing::DeliverWaitingOrders();
    // What the loading held, and the cover over it, is let go of by now.
    GardenUtils::CleanMemoryOnceFreed();
}

bool Game::IsLevelSceneUp() {
    if (m_currentScene == SceneID::SCENE_SWITCH || m_nextLevelID == kFriendCampID)
        return false;
    if (isInLoadingScene() && !m_last_nextLevelID.empty())
        m_nextLevelID = m_last_nextLevelID;
    return !isInLoadingScene() && m_last_nextLevelID.empty();
}

Task<> Game::PreloadLevelResources() {
    // clang-format off
    std::vector<std::string> keys{
        "Tile_Green_0", "Tile_Green_1", "Fog_Purple", "Fog_Gold", "WorldUI_Slider_Fog", "WorldUI_Slider_AlarmBonus",
        "WorldUI_Slider_Harvest", "TapArrow_Root", "Tile_Yellow_1", "Tile_Yellow_0", "WorldUI_TimedownMeter_Dupe",
        "WorldUI_Slider_Build", "FloatingSeed_Flying_Root", "Life_Particle_1_Root", "Life_Particle_2_Root",
        "Life_Particle_3_Root", "Life_Particle_4_Root", "Life_Particle_5_Root", "WorldUI_Slider_HP_Normal",
        "WorldUI_Slider_Sleep", "Highlight_Red1x1", "ParticleRoot_ChimneySmoke", "ParticleRoot_Zzz",
        "GreenDownArrow_Root", "Loot_Orb_1_Root", "ParticleRoot_LootOrbBurst", "Life_Particle_Dynamic_Root",
    };
    // clang-format on
    // What the rewards claimed elsewhere bring into the garden shows as it comes in, and so do the coins that a
    // match-3 level won past the wallet's cap, which land at home: their pictures are read first. The copies of those
    // above show as the garden comes to need them, such as the bars over its objects, the arrow over a tap and the
    // letters over a sleeper, which may be minutes later: their pictures are read next, one template a frame as the
    // garden is built, since working out what the templates name, the first time, took most of a frame; then the looks
    // that an orb lends itself as it fills. The small ones of those are kept read while the garden is up.
    std::vector<std::string> ahead;
    for (const Shared<RewardItem>& reward : RewardItem::panelDelayBringHomeList) {
        if (const Shared<MatchObjectDefinition> brought = MatchObjectDefinition::GetDefinition(reward->PrefabName()))
            ahead.push_back(brought->PrefabName);
    }
    if (Match3RewardManager::Instance().excessCoinNum > 0)
        ahead.emplace_back(PrefabDB::kPrefabName_Currency_CoinsOverflow);
    // A garden away from the home stands on walls below its edges, which no tile names, and a plain one among clouds
    // of its own: they show as the cover lifts.
    if (const Shared<LevelData> next = LevelDataManager::Get(m_nextLevelID); next && !next->IsAHomeArea) {
        ahead.emplace_back("TileUnder_0");
        if (!next->IsEventLevel())
            ahead.emplace_back("LevelAreaRoot_1");
    }
    std::vector<std::string> kept = keys;
    kept.insert(kept.end(), AppResourceConstant::AssetTemplate_LootOrbs.begin() + 1,
                AppResourceConstant::AssetTemplate_LootOrbs.end());
    // The mark over what the elves are sent to break, which a tap as the garden comes in may set: first.
    kept.insert(kept.begin(), "RedTarget");
    StartRoutine(ReadPicturesNamedBy(std::move(ahead), std::move(kept)));
    return PreloadedGameObjectPool::PreloadAllAsync(std::move(keys));
}

Routine Game::ReadPicturesNamedBy(std::vector<std::string> keys, std::vector<std::string> kept) {
    // Until the next garden has asked for them again, as what the last one kept may show as this one comes in, such as
    // the orb that a reward comes home in.
    static std::shared_ptr<const void> gardenShows;
    const auto holder = std::make_shared<int>();
    co_await WaitFrame();
    for (const std::string& key : keys) {
        pictures_ahead::ReadNamedBy(key);
        co_await WaitFrame();
    }
    for (const std::string& key : kept) {
        pictures_ahead::ReadNamedByKeptWhile(key, holder);
        co_await WaitFrame();
    }
    gardenShows = holder;
}

void Game::SetUpCamera() {
    const Ref<CameraManager> camera = CameraManager::Instance();
    camera->zoomMin = kZoomMin;
    camera->zoomMax = WidestZoom();
    if (CameraManager::Zoom() > camera->zoomMax)
        CameraManager::SetZoom(camera->zoomMax);
    camera->LockedToHorizontal = false;
    camera->isLocked = ScrollLockActive();
    camera->residualDragTime = CameraManager::k_residualDragTime_InLevel;
    camera->CheckForZoom();
    camera->StayInBounds();
}

namespace {

Task<> EnterHomeRows(home_entry_rows::Stage stage, bool hasShip) {
    for (const home_entry_rows::HomeEntryRow& row : Registry<home_entry_rows::HomeEntryRow>::All()) {
        if (row.stage == stage)
            co_await row.enter(hasShip);
    }
}

} // namespace

Task<> Game::EnterHome() {
    m_mostRecentHomeID = CurrentLevel->Data->LevelID;
    GoalManager::HomeLoaded_RefreshHaveObjectGoals();
    co_await EnterHomeRows(home_entry_rows::Stage::Entered, false);
    ScheduleTimedShopRefresh();

    const bool hasShip = ShipPass::Current().IsInitSuccess();
    if (hasShip && DailyQuestManager_)
        DailyQuestManager_->OnEnterCamp(!IsShipOnBoard());
    co_await EnterHomeRows(home_entry_rows::Stage::AfterShipQuests, hasShip);

    OnGameEnterCamp();
    LevelDataManager::ReTallyNumStarsEarned();
}

// --- The timed shop's daily refresh ---

void Game::ScheduleTimedShopRefresh() {
    const DateTimeOffset now = TimeSystem::ServerDateTimeOffsetNow();
    const DateTimeOffset tomorrow = MidnightAfter(now);
    if (!nextRefreshTimeShopTime)
        SetNextTimedShopRefresh(DateTimeOffset::TryParse(nextRefreshTimeShopStr.Get()).value_or(tomorrow));

    if (now > *nextRefreshTimeShopTime) {
        Component_NGUI_TimedShopMenu::GenerateItemsForSmartTimedShop();
        SetNextTimedShopRefresh(tomorrow);
    } else if ((*nextRefreshTimeShopTime - DateTimeOffset(QzDate::UtcNow())).Days() >= 2) {
        // So far ahead only when the clock has been set back.
        SetNextTimedShopRefresh(tomorrow);
    }
    StartTimedShopRefreshTimer();
}

// Each midnight that passes while the game runs draws the next day's stock and waits for the midnight after it, so
// that a stock drawn as the home loaded is not the last one before the home loads again.
void Game::StartTimedShopRefreshTimer() {
    TimeSystem::RemoveTimer(nextRefreshTimeShopTimer);
    nextRefreshTimeShopTimer = TimeSystem::AddTimer(*nextRefreshTimeShopTime, {}, Guard(this, [this] {
        Component_NGUI_TimedShopMenu::GenerateItemsForSmartTimedShop();
        // A game that slept through several midnights draws once, for the day that it wakes in.
        const DateTimeOffset now = TimeSystem::ServerDateTimeOffsetNow();
        SetNextTimedShopRefresh(MidnightAfter(now > *nextRefreshTimeShopTime ? now : *nextRefreshTimeShopTime));
        UISystem::Instance().HideUI(Consts::UIPanel_UberShop);
        StartTimedShopRefreshTimer();
    }));
}

void Game::SetNextTimedShopRefresh(DateTimeOffset time) {
    nextRefreshTimeShopTime = time;
    nextRefreshTimeShopStr.Set(time.ToString());
}
