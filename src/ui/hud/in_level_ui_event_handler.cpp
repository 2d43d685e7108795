#include "ui/hud/in_level_ui_event_handler.h"

#include "core/pools/pool_manager.h"
#include "data/definitions/prefab_db.h"
#include "economy/elf_infinity_energy.h"
#include "economy/premium_shop_system.h"
#include "economy/rewards/reward_pack_system.h"
#include "economy/uber_shop_system.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/screen_fit.h"
#include "engine/render/sprite.h"
#include "engine/values/values.h"
#include "game/consts.h"
#include "game/facts/social_facts.h"
#include "game/game.h"
#include "game/levels/challenge_level_controller.h"
#include "game/levels/event_map.h"
#include "game/levels/level.h"
#include "game/levels/level_data.h"
#include "garden/board/camera/scene_info_service.h"
#include "garden/board/weekend_event_bg_root.h"
#include "garden/extras/elf_store_house_manager.h"
#include "garden/extras/home_decorations.h"
#include "garden/objects/drawn_object.h"
#include "platform/bridge/platform_sdk_listener.h"
#include "platform/firebase/firebase_system.h"
#include "platform/storage/stored_key.h"
#include "progress/achievements/google_achievement_manager.h"
#include "progress/goals/game_action_handler.h"
#include "progress/tips/tome_tip.h"
#include "progress/tutorial/ui_tutor_manager.h"
#include "services/backend/game_backend.h"
#include "services/cloud/server_manager.h"
#include "services/cloud/server_message.h"
#include "services/config/app_config.h"
#include "services/module/friend_service.h"
#include "services/module/qz_services.h"
#include "settings/text/localization_components.h"
#include "settings/text/script_localization.h"
#include "ui/dialogs/modal_dialog_definition.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/common_ui_system.h"
#include "ui/hud/hud_parts.h"
#include "ui/hud/level_ready_rows.h"
#include "ui/hud/ui_panel_main_panel.h"
#include "ui/widgets/dragon_book_pip.h"
#include "ui/widgets/ui_transition.h"

REGISTER_COMPONENT(InLevel_UIEventHandler);

using namespace hud;

namespace {

const StoredText kLastLoginDateKey{"LastLoginDate"};
constexpr int kMostPowerWithoutFriends = 7;
constexpr int kLevelsWithMergeTip = 3;
// How long the garden's name waits at most for the events' buttons to take their places, and how many frames they
// stand still before it comes.
constexpr float kMostBannerWaitSeconds = 1.5f;
constexpr int kStillFramesForBanner = 4;

// The restore button stands where the cloud icon does, and takes its place while it shows.
void ShowRestoreButton(bool shown) {
    if (const auto panel = MainPanel()) {
        Show(panel->btn_Restore, shown);
        Show(panel->btn_CloudNetwork, !shown && CloudIconLetIn() && Game::InAHomeArea());
    }
}

} // namespace

void InLevel_UIEventHandler::Describe(Fields& fields) {
    fields.Add("DropTargetInfo", DropTargetInfo);
    fields.Add("DropTargetText", DropTargetText);
    fields.Add("LevelBgTF", LevelBgTF);
    fields.Add("LevelBgSpriteRender", LevelBgSpriteRender);
    fields.Add("levelCanvasTrans", levelCanvasTrans);
}

void InLevel_UIEventHandler::OnDestroyed() {
    StoreOwedRewards();
    Singleton::OnDestroyed();
}

// --- The level is ready ---

// Behind the cover, each of the heavier steps has a frame of its own, so that none adds to another's.
Task<> InLevel_UIEventHandler::CurrentLevelReady() {
    engine::RunContained("the account's sign-in", [this] {
        PlatformSdkListener::CompletedLoadPayData();
        AutoSignInAccount();
    });
    co_await WaitFrame();

    std::string_view step = "main panel";
    try {
        const Shared<LevelData> level = Game::CurrentLevelData();
        const bool atHome = level->IsAHomeArea;
        CommonUISystem::Instance()->ResetMainPanel_ForLevelOrHome(level);
        co_await WaitFrame();
        PremiumShopSystem::Instance().RefreshShowMainPanelTip();
        co_await WaitFrame();
        if (atHome && ShouldAutoShowCampProfileUI())
            UISystem::Instance().OpenUIPanel(ModalDialogDefinition::Create("UIPanel_EditProfile"));

        step = "banner and clock";
        _eventsStarted = false;
        ++_levelsReady;
        if (atHome || Game::InAnEventArea())
            StartRoutine(ShowOpeningBannerOnceInPlace(level));
        else
            ShowOpeningBanner(level);
        if (const auto& book = MainPanel()->Obj_DragonBookButton; book && book->IsActive())
            DragonBookPip::ForceUpdatePIPCount();
        StartClockOrMusic();

        step = "scenery";
        co_await CreateProgressBarPool(atHome);
        co_await SpawnScenery();
        UpdateHeadLineThreeCombine();
        if (atHome)
            MainPanel()->SetObjBarOffsetInLevel();

        step = "stored rewards";
        RewardPackSystem::Instance().TryGiveRewardInCurrentScene();
        GoogleAchievementManager::Instance().Info();

        step = "events and tutorial";
        StartEventsOrFirstTutorial();
        _eventsStarted = true;
        StartAutomaticPanels(atHome);
        RegisterLoginDay();
    } catch (const std::exception& error) {
        ReportSetUpFailure(step, error);
    }
}

// The garden's name takes its place once. On an upright screen it keeps clear of the column of the events' buttons,
// which come as each event is ready, a few frames after the home or an event's map has opened, and glide to their
// places: it waits until the events have begun and the column has stood still a moment, where it came in above the
// first buttons and dropped below each that came after. Elsewhere no event shows a button, and it comes at once,
// unless a panel stands in its way.
Routine InLevel_UIEventHandler::ShowOpeningBannerOnceInPlace(Shared<LevelData> level) {
    // A name that was passing when the player last left stood still since, and would pass on now in its place.
    if (const auto panel = MainPanel();
        panel && panel->HeadlineGeneric_Transitioner && panel->HeadlineGeneric_Transitioner->IsActive())
        panel->HeadlineGeneric_Transitioner->HideImmediate();
    Ref<SceneObject> column;
    if (const auto panel = MainPanel(); panel && panel->t_HeadlineGeneric)
        if (const Ref<SceneObject> ribbon = panel->t_HeadlineGeneric->Object()->Parent())
            if (const auto clear = ribbon->GetComponent<engine::ShrinkClearOf>())
                column = clear->beside;
    const auto places = [&column] {
        std::vector<Vector2> places;
        if (column) {
            for (const Ref<SceneObject>& child : column->Children()) {
                if (const Ref<engine::RectTransform> rect = engine::RectTransform::Of(child); rect && child->IsActive())
                    places.push_back(rect->AnchoredPosition());
            }
        }
        return places;
    };
    std::vector<Vector2> last = places();
    int still = 0;
    for (float waited = 0; waited < kMostBannerWaitSeconds && (!_eventsStarted || still < kStillFramesForBanner);
         waited += Time::Delta()) {
        co_await WaitFrame();
        std::vector<Vector2> now = places();
        still = now == last ? still + 1 : 0;
        last = std::move(now);
    }
    if (Game::CurrentLevelData() != level)
        co_return;
    // A panel that came meanwhile, such as a pack that an event offers as the home opens, would hide the name as it
    // passes: the name waits its turn behind the panels, up or waiting, and comes once the player has closed them.
    // Only on this visit: one put off until the panels closed is not kept for the next time the home opens.
    UISystem::Instance().TryShowTipActionWithoutUI(false, [self = Ref(this), level, visit = _levelsReady] {
        if (self && self->_levelsReady == visit && Game::CurrentLevelData() == level)
            self->ShowOpeningBanner(level);
    });
}

void InLevel_UIEventHandler::ShowOpeningBanner(const Shared<LevelData>& level) {
    const auto friends = QzServices::GetFriendService();
    if (Game::InHomeCampArea() && friends && friends->IsSocialModuleEnabled() && friends->HasCampProfileBeenSet()) {
        std::string name = friends->GetMyUserModel()->CampName();
        if (name.find('#') != std::string::npos)
            ShowBanner([name] { return name; });
        else
            ShowBanner([name] { return engine::Format(ScriptLocalization::Get("Text/Generic_GardenName"), name); });
    } else if (!level->LevelBanner().empty()) {
        ShowBanner([level] { return level->LevelBanner(); });
    }
}

void InLevel_UIEventHandler::StartClockOrMusic() {
    const Shared<Level> level = Game::Instance()->CurrentLevel;
    const Ref<ChallengeLevelController> challenge = ChallengeLevelController::Instance();
    _isChallengeLevel = level->Data->IsChallenge;
    if (_isChallengeLevel) {
        challenge->Init(level->Data->GetChallengeToPlay()->TimeLimit());
    } else {
        challenge->SetAsDisabled();
        level->ShowLevelStartTipAndStartMusic();
    }
    if (level->Data->IsEventLevel_Type2_ScorePuzzle())
        Log::Error("Competition events are deprecated!");
}

Task<> InLevel_UIEventHandler::CreateProgressBarPool(bool atHome) {
    const Ref<SceneObject> container = SceneInfoService::Get<SceneUIController>()->Object();
    const Ref<SceneObject> slider = co_await PrefabDB::GetPrefabAsync(Consts::UI_InWorld_ProgressMeter_HealLand);
    progressBarPool = MakeShared<Harrowick::Garden::ObjectPool>(container, slider, atHome ? 7 : 3);
}

Task<> InLevel_UIEventHandler::SpawnScenery() {
    const bool atHome = Game::InAHomeArea();
    Show(LevelBgTF, !atHome);
    Show(LevelBgSpriteRender, false);
    Show(HomeAreaDecoration(), false);

    std::string address = atHome ? "HomeAreaRoot" : "LevelAreaRoot_1";
    if (Game::InAnEventArea())
        address = EventMap::Current().Scenery();
    const Ref<SceneObject> root = co_await PoolManager::Instance()->SpawnAsync(address, Object(), false);
    if (!root)
        co_return;
    root->SetPosition(Vector3(0));
    root->SetActive(true);
    if (atHome) {
        homeDecorations = root->GetComponent<HomeDecorations>();
        Show(HomeAreaDecoration(), true);
    } else {
        weekendEventBg = root->GetComponent<WeekendEventBgRoot>();
    }
}

// The first tutorial belongs to the home garden: a player who is sent straight into a level meets it there later.
void InLevel_UIEventHandler::StartEventsOrFirstTutorial() {
    if (Game::InAHomeArea() && !HasStarted(kTutorFirstEnter)) {
        UI_TutorManager::Instance()->SaveStartTutor(kTutorFirstEnter);
        UI_TutorManager::Instance()->RunTutorWithName("first_enter");
        return;
    }
    CommonUISystem::Instance()->InitRemoteActivity(false);
    hud::RunLevelReady(hud::LevelReadyStage::EventsStarted, Game::InAHomeArea());
}

void InLevel_UIEventHandler::StartAutomaticPanels(bool atHome) {
    hud::RunLevelReady(hud::LevelReadyStage::BeforeAutomaticPanels, atHome);
    CommonUISystem::Instance()->AutoShowActivityUI();
    hud::RunLevelReady(hud::LevelReadyStage::AfterAutomaticPanels, atHome);

    if (Game::InAHomeArea()) {
        ElfStoreHouseManager::Instance().TryOpenTip();
        ElfStoreHouseManager::Instance().TryReturnEgg();
    }
}

void InLevel_UIEventHandler::RegisterLoginDay() {
    const std::string today = engine::DateTime::Now().ToString("yyyyMMdd");
    if (kLastLoginDateKey.Get() == today)
        return;
    GameActionHandler::RegisterAction(GameActionTypeID::Login, nullptr);
    kLastLoginDateKey.Set(today);
}

void InLevel_UIEventHandler::UpdateHeadLineThreeCombine() {
    if (const auto panel = MainPanel())
        Show(panel->Headline_threeCombineTF, false);
    StartRoutine(ShowMergeTipHeadline());
}

Routine InLevel_UIEventHandler::ShowMergeTipHeadline() {
    co_await WaitUntil([] { return static_cast<bool>(Game::Instance()->CurrentLevel); });
    co_await WaitSeconds(0.4f);
    const Shared<LevelData> level = Game::CurrentLevelData();
    if (level && level->IsALevel() && level->LevelIndex >= 1 && level->LevelIndex <= kLevelsWithMergeTip)
        SetHeadLineText("Script/Tips_MermaidStatue");
}

void InLevel_UIEventHandler::InitFriendCamp() {
    if (!homeDecorations)
        homeDecorations = Instantiate("Prefabs/HomeAreaRoot")->GetComponent<HomeDecorations>();
    Show(HomeAreaDecoration(), true);
    Show(LevelBgTF, false);
    Show(LevelBgSpriteRender, false);
}

// --- The account ---

void InLevel_UIEventHandler::AutoSignInAccount() {
    if (!Level::IsHomeLevel(Game::CurrentLevelID()) || !std::exchange(isFirstEnter, false))
        return;
    FirebaseSystem::Instance().SignInAuto([](const std::string&) {
        ServerMessage::InitFireStoreRegisted();
        // A device with no boosts of its own takes the cloud's, as after a change of phone.
        if (!ElfInfinityEnergy::SaveKey_ElfInfinityDateTime.Exists())
            ElfInfinityEnergy::Instance().LoadFromRemote();
        if (const auto hub = Instance())
            hub->ListenChatRoom();
        CheckCloudSave();
    });
}

void InLevel_UIEventHandler::ListenChatRoom() {
    if (!Fernhollow::Config::FriendSystemEnabled() || std::exchange(chatRoomListened, true))
        return;
    facts::OnChatRoomListened.Raise({});
}

void InLevel_UIEventHandler::CheckCloudSave() {
    if (HasStarted(kTutorTapEggNests)) {
        ShowRestoreButton(false);
        return;
    }
    ServerManager::Instance()->QueryGameSaveMeta([](const engine::Json&) { ShowRestoreButton(true); },
                                                 [](const std::string&) { ShowRestoreButton(false); });
}

bool InLevel_UIEventHandler::ShouldAutoShowCampProfileUI() {
    if (!GameBackendServiceUtils::IsAvailable() || !engine::Contains(TomeTip::TipsShownBefore, "SD_CampWelcome"))
        return false;
    const auto friends = QzServices::GetFriendService();
    return IsFriendModeRequirementMet() && friends && friends->IsAuthenticated() && friends->IsSocialModuleEnabled() &&
           !friends->HasCampProfileBeenSet();
}

bool InLevel_UIEventHandler::IsFriendModeRequirementMet() {
    return DrawnObject::TotalDragonPower > kMostPowerWithoutFriends;
}

// --- Questions ---

bool InLevel_UIEventHandler::IsAnyShopShowing() const {
    return UberShopSystem::Instance().IsAnyShopShowing();
}

Ref<SceneObject> InLevel_UIEventHandler::UIRootTF() {
    const auto hub = Instance();
    if (hub && !hub->m_UIRootTF)
        hub->m_UIRootTF = engine::World::Find("UI Root");
    return hub ? hub->m_UIRootTF : nullptr;
}

Ref<SceneObject> InLevel_UIEventHandler::HomeAreaDecoration() const {
    return homeDecorations ? homeDecorations->HomeAreaDecoration : nullptr;
}

Ref<SceneObject> InLevel_UIEventHandler::HomeAreaOrganize_PropsLand() const {
    return homeDecorations ? homeDecorations->organize_PropsObj : nullptr;
}

Ref<engine::Sprite> InLevel_UIEventHandler::leagueTree() const {
    return homeDecorations ? homeDecorations->leagueTree : nullptr;
}

Ref<SceneObject> InLevel_UIEventHandler::leagueLock() const {
    return homeDecorations ? homeDecorations->leagueLock : nullptr;
}
