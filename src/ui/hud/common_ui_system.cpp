/*
 * Lays the main panel out for the place the player is in, and keeps it in step with tutorials,
 * language and the shop. ResetMainPanel_ForLevelOrHome runs a fixed list of steps, from the
 * buttons to the waiting rewards, and OnTutorialStarted repeats the first four so that an unlock
 * shows at once. The steps use mainPanel unchecked, so both callers test it first. At home the
 * layout also runs a pending return callback or, without one, starts a routine that may offer
 * rewards after a short wait.
 */
#include "ui/hud/common_ui_system.h"

#include "core/debug/screenshot_set_capture.h"
#include "data/catalogues/shop_menus.h"
#include "data/definitions/prefab_db.h"
#include "economy/ads/ad_manager.h"
#include "economy/ads/fly_ad_system.h"
#include "economy/uber_shop_system.h"
#include "engine/values/values.h"
#include "fx/components/component_object_info_bar.h"
#include "game/facts/share_facts.h"
#include "game/game.h"
#include "game/levels/level_data.h"
#include "garden/board/fog_group_id.h"
#include "garden/board/input/master_object_mover.h"
#include "garden/extras/level_refresh_manager.h"
#include "match3/level/level_controller.h"
#include "platform/bridge/platform_sdk_listener.h"
#include "platform/storage/save_utils.h"
#include "platform/time/timer_system.h"
#include "progress/goals/goal.h"
#include "progress/goals/goal_widgets.h"
#include "progress/tips/ui_panel_tome_tip_dialog.h"
#include "progress/tutorial/ui_tutor_manager.h"
#include "services/cloud/qz_user_model.h"
#include "services/module/friend_service.h"
#include "services/module/qz_services.h"
#include "ui/framework/toast.h"
#include "ui/framework/ui_global.h"
#include "ui/framework/ui_panel_scene_change.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/component_currency_bar.h"
#include "ui/hud/hud_entry.h"
#include "ui/hud/hud_parts.h"
#include "ui/hud/ui_panel_main_panel.h"
#include "ui/hud/widgets/bar_buttons.h"
#include "ui/hud/widgets/shared_spot_buttons.h"
#include "ui/hud/widgets/shop_button.h"
#include "ui/widgets/hud_buttons.h"

REGISTER_COMPONENT(CommonUISystem);

using namespace hud;

namespace {

constexpr Vector3 kTipHeadlinePosition{0, 320, 0};

Ref<SceneObject> DiscussButton() {
    const auto button = Discuss_Button::Instance();
    return button ? button->ButtonContainerObj : nullptr;
}

// The optional tells a key not yet read from a stored 0. After the first call the save is not
// asked again, so the figure stays the same for the rest of the run.
float ReadOnce(std::optional<float>& cache, std::string_view key) {
    if (!cache)
        cache = SaveUtils::GetFloat(key);
    return *cache;
}

} // namespace

void CommonUISystem::Describe(Fields& fields) {
    fields.Add("uiPanel_loadPanel", uiPanel_loadPanel);
    fields.Add("UI_Restore", UI_Restore);
    fields.Add("LegendaryItemsShowcase", LegendaryItemsShowcase);
    fields.Add("ModalTimedBundle", ModalTimedBundle);
}

void CommonUISystem::OnStarted() {
    // The screen that covers the way to a friend's camp stands above every panel, for as long as the game runs.
    if (!uiPanel_loadPanel) {
        // A screen that already stands in the layer is taken over, so that a second is not laid
        // over it.
        const Ref<SceneObject> layer = UISystem::GetUIParent(UIShowLayer::Loading);
        const Ref<SceneObject> screen = layer->Find("UIPanel_Loading");
        uiPanel_loadPanel = (screen ? screen : Instantiate("UIPanel_Loading", layer))->GetComponent<UIPanel_Loading>();
    }
    PlatformSdkListener::OnShareSuccess.Subscribe(this, &CommonUISystem::OnShareSuccess);
    UI_TutorManager::StartedFlagSaved.Subscribe(this, &CommonUISystem::OnTutorialStarted);
    UI_TutorManager::RunningChanged.Subscribe(this, &CommonUISystem::OnTutorialRunningChanged);
}

// All four steps run whatever the flag is; the flag only names the failure in the report.
void CommonUISystem::OnTutorialStarted(const std::string& flag) {
    const Shared<LevelData> level = Game::CurrentLevelData();
    if (!mainPanel || !level || !Game::InLevelOrHome())
        return;
    try {
        ResetButtons(*level);
        ResetCurrencies();
        ResetScore(*level);
        ResetFeatures(*level);
        // Read before ResetPosition_RightBottomContainer, which may reveal the button: one hidden
        // before and active after asks for news, while one already shown does not ask again.
        const bool friendsShown = mainPanel->friendBtn && mainPanel->friendBtn->IsActive();
        mainPanel->ResetPosition_RightBottomContainer(!HasStarted(kTutorEnterLevel));
        // A request that came while the button was hidden waits for it: the button asks when it first appears.
        if (!friendsShown && mainPanel->friendBtn && mainPanel->friendBtn->IsActive())
            AskForFriendsNews();
    } catch (const std::exception& error) {
        ReportSetUpFailure(fmt::format("unlocking for {}", flag), error);
    }
}

// The isles' map waits for the end of the tutorial that lets it in, which means the nest alone to be tapped.
void CommonUISystem::OnTutorialRunningChanged() {
    const Shared<LevelData> level = Game::CurrentLevelData();
    if (mainPanel && level && level->IsAHomeArea && Game::InLevelOrHome())
        Show(mainPanel->btn_LevelPicker, LevelPickerLetIn());
}

// --- Laying the panel out for a place ---

void CommonUISystem::ResetMainPanel_ForLevelOrHome(const Shared<LevelData>& levelData) {
    if (!mainPanel)
        return;
    // The order counts: "buttons" shows the panel itself before the others fill it, and the
    // rewards come last. The names serve only the failure report. levelData must not be null, as
    // the steps dereference it unchecked.
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"buttons", [&] { ResetButtons(*levelData); }},
        {"currencies", [&] { ResetCurrencies(); }},
        {"score", [&] { ResetScore(*levelData); }},
        {"features", [&] { ResetFeatures(*levelData); }},
        {"events", [&] { ResetEvents(); }},
        {"info bar", [&] { ResetInfoBar(); }},
        {"area", [&] { ResetForArea(); }},
        {"waiting rewards", [] { UIGlobal::TryGiveRewardInGarden(); }},
    };
    for (const auto& [name, step] : steps) {
        try {
            step();
        } catch (const std::exception& error) {
            // A failure ends the layout: if "score" throws, the buttons and currencies stay as
            // set, and nothing from "features" to "waiting rewards" runs.
            ReportSetUpFailure(name, error);
            return;
        }
    }
}

void CommonUISystem::ResetButtons(const LevelData& level) {
    Show(mainPanel, true);
    isInLevelCompletedPanel = false;
    Show(mainPanel->btn_Restore, false);
    Show(mainPanel->hud_Button_Discovery, HasStarted(kTutorEnterLevel));
    Show(mainPanel->btn_Setting, SettingsLetIn());
    Show(mainPanel->btn_CloudNetwork, level.IsAHomeArea && CloudIconLetIn());
    Show(mainPanel->Match3BtnGO, level.IsAHomeArea && Match3LetIn());
    Show(mainPanel->btn_LevelPicker, level.IsAHomeArea && LevelPickerLetIn());
    Show(mainPanel->btn_MergeHelp, level.IsAHomeArea && HasStarted(kTutorEnterLevel));
    Show(mainPanel->btnExitLevelToGarden, !Game::InAnEventArea() && !Game::InAHomeArea());
    Write(mainPanel->txt_MatchLevel, std::to_string(match3::LevelController::CurrentLevel()));
}

void CommonUISystem::ResetCurrencies() {
    const bool unlocked = HasStarted(kTutorTapCoin);
    mainPanel->SetCoinBtnDepth(false);
    mainPanel->SetPremiumBtnDepth(false, unlocked);
    Show(mainPanel->btn_BuyPremium, unlocked);
    for (const auto& bar : {mainPanel->Bar_Coins, mainPanel->Bar_Premium}) {
        Show(bar, unlocked);
        if (bar)
            bar->RefreshInfo();
    }
    // Both callers run ResetButtons first, so this call has the later say on the discovery button.
    HUD_Button_Discovery::ShowOrHideBtn();
}

void CommonUISystem::ResetScore(const LevelData& level) {
    const bool unlocked = HasStarted(kTutorEnterLevel);
    // Once unlocked, a pass level swaps the score for ToWinGoalStar, an event level keeps
    // ScoreRoot but hides its inner part, and other levels show both.
    Show(mainPanel->ScoreRoot, unlocked && !Game::InPassLevel());
    Show(mainPanel->scoreInnerRoot, unlocked && !level.IsEventLevel());
    Show(mainPanel->ToWinGoalStar, false); // it reads its level as it appears
    Show(mainPanel->ToWinGoalStar, Game::InPassLevel());
    if (const auto& toWin = mainPanel->ToWinPanel) {
        toWin->Hide();
        toWin->ResetInfo();
    }
    Write(mainPanel->t_ScorePoints, std::to_string(level.GoalsCompleteInAllChains()));
}

void CommonUISystem::ResetFeatures(const LevelData& level) {
    ShowOrHideEntry("victoryChestsInventory");

    ShowOrHideEntry("btn_OpenBp", HasStarted(kTutorEnterLevel) && (level.IsAHomeArea || Game::InPassLevel()));

    // The tutorial binds only at home: a pass level shows this button even before
    // kTutorFirstEnter, unlike btn_OpenBp, which needs its tutorial in both places.
    Show(mainPanel->UberShopButton, (HasStarted(kTutorFirstEnter) && level.IsAHomeArea) || Game::InPassLevel());

    const bool hasBook = ElfBookLetIn();
    Show(mainPanel->Obj_DragonBookButton, hasBook && level.IsAHomeArea);
    if (hasBook)
        RefreshElvesBookPIP();
    ShowOrHide_CommonBtn();
}

// Each event shows or hides and refreshes, in the places that their entries registered, and the daily features after.
void CommonUISystem::ResetEvents() {
    ResetEntries();
}

void CommonUISystem::ResetInfoBar() {
    const Ref<Component_ObjectInfoBar>& bar = mainPanel->ObjectInfoBar;
    if (!bar)
        return;
    // With an object selected, the bar is shown, emptied and then told to update itself; without
    // one it is only emptied, and this step leaves its visibility as it was.
    const bool hasSelection = static_cast<bool>(MasterObjectMover::Instance().m_activeObject);
    if (hasSelection)
        Show(bar, true);
    bar->ClearInfo();
    if (hasSelection)
        bar->UpdateVisibilityOfInfoBarBasedOnCurrentState(false);
}

void CommonUISystem::ResetForArea() {
    LevelRefreshManager::isForceResetTimer = true;
    mainPanel->ResetPosition_RightBottomContainer(!HasStarted(kTutorEnterLevel));
    mainPanel->ResetPosition_RightPip_RightBottomMiddle();
    mainPanel->RefreshMonthlyCardDaysLeft();

    // The first test that holds decides; where none does, this step leaves the goals' visibility
    // alone.
    if (Game::InAHomeArea()) {
        ResetForHome();
    } else if (Game::InAnEventArea()) {
        // An event's map has no goals of its own: its signs over the fog stand for them.
        Show(mainPanel->GoalContainer, false);
        FlyADSystem::Instance().RefreshEventData();
    } else if (Game::InAwayLevel()) {
        Show(mainPanel->GoalContainer, false);
        FlyADSystem::Instance().RefreshNormalLevelData();
    }
    mainPanel->SetLockBtnPos(!Game::InAnEventArea());
    RefreshElfInfinityEnergy(Game::InAHomeArea());
    // The argument forces hiding, hence the negation: until kTutorTapEggNests has started, the
    // entry is forced out of sight.
    ShowOrHideSignIn(!HasStarted(kTutorTapEggNests));
    // This can only hide: with the server's time known, the league button is left as it was.
    if (!TimerSystem::IsGetServerUtcSuccess())
        mainPanel->ShowOrHideLeagueBtn(false);
}

void CommonUISystem::ResetForHome() {
    Show(mainPanel->GoalContainer, true);
    FlyADSystem::Instance().RefreshGardenData();
    // Cleared before asking, because an answer that came at once would otherwise be wiped out by
    // this line.
    mainPanel->ShowOrHideFriendPip(false);
    AskForFriendsNews();

    // The callback is taken out before it runs, so it runs once, and one that it sets for the next
    // return survives. It takes the place of the reward routine for this return.
    if (const UIAction onReturn = std::exchange(UISystem::Instance().returnHomeCallBack, {}))
        onReturn();
    else
        StartRoutine(AdManager::EnableUserLayer ? ReturnHomeUserLayer() : GiveReward());
    mainPanel->RefreshEnergyText();
}

// The friends' button is marked when the cloud answers that mail waits for the player.
void CommonUISystem::AskForFriendsNews() {
    if (const auto friends = QzServices::GetFriendService())
        friends->InitSocial(Guard(mainPanel, [panel = mainPanel] { panel->ShowOrHideFriendPip(true); }));
}

Routine CommonUISystem::ReturnHomeUserLayer() {
    co_await WaitFrame();
    // The player may have left during the frame, and CurrentLevelData would then belong to another
    // place.
    if (!Game::InAHomeArea())
        co_return;
    const Shared<Goal> fogGoal = Game::CurrentLevelData()->FogGoals[FogGroupID::B];
    // A goal that is missing or unfinished, or a recorded date other than today, ends the routine
    // without a reward.
    if (fogGoal && fogGoal->m_completed && UIGlobal::IsDateTimeToday(AdManager::LastDateTimeEnterHomeShowGiftPack()))
        StartRoutine(GiveReward());
}

Routine CommonUISystem::GiveReward() {
    co_await WaitFrame();
    co_await WaitSeconds(0.5f);
    // Tested once, after the wait: if a panel is showing at that moment, ProgressCallBack is not
    // called, and the routine does not try again.
    if (!UISystem::Instance().HasUIShow())
        UISystem::Instance().ProgressCallBack();
}

void CommonUISystem::HideMainPanel_ForNoLevelWinUI() {
    if (!mainPanel)
        return;
    const UIPanel_MainPanel& panel = *mainPanel;
    // A braced list in a range-for needs a single type, so this one holds the parts kept as
    // Ref<SceneObject>; parts of other types are hidden one by one below.
    for (const auto& part : {panel.ScoreRoot, panel.friendBtn, panel.btn_Setting, panel.btn_CloudNetwork,
                             panel.Obj_DragonBookButton, panel.Headline_threeCombineTF, DiscussButton()})
        Show(part, false);
    Show(panel.UberShopButton, false);
    Show(panel.ObjectInfoBar, false);
    Show(panel.hud_Button_Discovery, false);
    Show(panel.Bar_Coins, false);
    Show(UISystem::Instance().uIPanel_TomeTip, false);
    if (panel.ToWinPanel) // as the goal cards close
        panel.ToWinPanel->Hide();
    mainPanel->ShowOrHideLeagueBtn(false);
    if (const auto& goals = panel.GoalContainer) {
        for (const auto* parts : {&goals->GoalStarNewLabels, &goals->GoalButtons_Empty, &goals->GoalButtons_Full}) {
            for (const Ref<SceneObject>& part : *parts)
                Show(part, false);
        }
    }
    if (const auto spot = HUDButtonSpotManager::Instance())
        spot->HideAll();
}

void CommonUISystem::ResetMainPanel_ForFriendsCamp(const std::string&, const std::string&, int, int, int) {
    // The arguments about the friend are not used here: the whole panel goes, and the cover over
    // the way to the camp is lifted.
    Show(mainPanel, false);
    isInLevelCompletedPanel = false;
    if (uiPanel_loadPanel)
        uiPanel_loadPanel->HideLoadTransition();
    if (UI_Restore)
        UI_Restore->HideRestoreButton();
}

std::vector<Ref<SceneObject>> ScreenshotSetCapture::HudPartsToHide() {
    const Ref<UIPanel_MainPanel> panel = MainPanel();
    if (!panel || !Game::InLevelOrHome())
        return {};
    // The last entry is null when there is no discuss button, so whoever hides the parts has to
    // allow for that.
    return {panel->hud_Button_Discovery->Object(), panel->ScoreRoot, DiscussButton()};
}

// --- Services ---

void CommonUISystem::CreateOrRefreshTipHeadLine(const std::string& strKey) {
    // Kept even when there is no panel, because RefreshTipHeadLine reads the term from here, also
    // after a change of language.
    currentTipHeadLineStrKey = strKey;
    if (!mainPanel)
        return;
    if (!mainPanel->Headline_threeCombineTF)
        mainPanel->Headline_threeCombineTF = PrefabDB::InstantiatePrefab("Headline_UnLockHome");
    Show(mainPanel->Headline_threeCombineTF, true);
    RefreshTipHeadLine();
}

void CommonUISystem::RefreshTipHeadLine() {
    const Ref<SceneObject> headline = mainPanel ? mainPanel->Headline_threeCombineTF : nullptr;
    if (!headline)
        return;
    // Parent, layer, scale and position are all written each time, so repeated calls give the same
    // result wherever the headline stood.
    headline->SetParent(mainPanel->Object(), false);
    headline->SetLayerRecursively(mainPanel->Object()->Layer());
    headline->SetLocalScale(Vector3(1));
    headline->SetLocalPosition(kTipHeadlinePosition);
    if (const auto label = headline->GetComponentInChildren<engine::Text>(true))
        label->SetTerm(currentTipHeadLineStrKey);
}

void CommonUISystem::Refresh_ByChangeLanguage() {
    if (mainPanel && mainPanel->ObjectInfoBar)
        mainPanel->ObjectInfoBar->ForceUpdataCurrent_ShowInfo();
    RefreshTipHeadLine();
}

void CommonUISystem::RefreshUberShop() {
    using Timed = Component_NGUI_TimedShopMenu;
    using Shop = Component_NGUI_ShopMenu;
    using Build = Component_NGUI_BuildMenu;
    // The mark is a plain sum: 2 affordable timed items, 1 new one and 3 eggs ready to unlock give
    // 6. An item that two counters include adds to both.
    const int waiting = Timed::TimedShopCanAffordCount + Timed::TimedShopNewItemCount + Shop::ChestShopCanAffordCount +
                        Shop::ChestShopReadyToUnlockCount + Shop::EggShopCanAffordCount +
                        Shop::EggShopReadyToUnlockCount + Build::BuildShopCanAffordCount +
                        Build::BuildShopReadyToUnlockCount;
    UberShopSystem::Instance().RefreshUberShop();
    if (mainPanel && mainPanel->UberShopButton)
        mainPanel->UberShopButton->SetPipStatus(waiting);
}

float CommonUISystem::GetPlayerTotalPurchase() {
    return ReadOnce(last_get_total_revenue, "_total_revenue");
}

float CommonUISystem::GetPlayerMaxPurchase() {
    return ReadOnce(last_get_max_order_revenue, "_max_order_revenue");
}

void CommonUISystem::SetProFilePicUrl(const std::string& profile) {
    if (mainPanel && mainPanel->ProfileTopBar)
        mainPanel->ProfileTopBar->ShowPicture(profile);
}

void CommonUISystem::SetPlayerInfo() {
    const auto friends = QzServices::GetFriendService();
    // Without a friend service, or without a user model from it, the portrait falls back to
    // "Profile_picture_1". A model's own key is passed on as it is, even if empty.
    const auto player = friends ? friends->GetMyUserModel() : nullptr;
    SetProFilePicUrl(player ? player->ProfilePicUrl : "Profile_picture_1");
}

void CommonUISystem::ShowOrHide_CommonBtn() {
    if (!Game::InAnEventArea() && Game::InLevelOrHome())
        SetPlayerInfo();
}

void CommonUISystem::OnShareSuccess(const std::string& payload) {
    // The toast gets a term to look up, as LocKey says, and not the text itself; the payload goes
    // on to OnShared unread.
    Toast::Instance().ShowTip("Script/Share_Success", InfoTextColorID::Green, TextTypeID::LocKey);
    facts::OnShared.Raise({payload});
}
