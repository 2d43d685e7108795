// The offers, dialogs, banners and celebrations that the level hub opens.

#include "core/globals/globals.h"
#include "data/catalogues/shop_menus.h"
#include "data/definitions/match_object_definition.h"
#include "data/definitions/prefab_db.h"
#include "economy/ads/ui_panel_dupe_ad.h"
#include "economy/billing/billing.h"
#include "economy/uber_shop_system.h"
#include "fx/components/component_object_info_bar.h"
#include "game/game.h"
#include "game/levels/challenge_level_controller.h"
#include "game/levels/level.h"
#include "garden/objects/drawn_object.h"
#include "services/save/drawn_object_record.h"
#include "services/save/home_records.h"
#include "services/save/qz_save_load.h"
#include "settings/audio/audio_manager.h"
#include "settings/device/vibrate_system.h"
#include "ui/dialogs/modal_dialog_definition.h"
#include "ui/framework/toast.h"
#include "ui/framework/ui_panel_scene_change.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/common_ui_system.h"
#include "ui/hud/hud_parts.h"
#include "ui/hud/in_level_ui_event_handler.h"
#include "ui/hud/ui_panel_main_panel.h"
#include "ui/hud/widgets/shop_button.h"
#include "ui/widgets/bouncing_arrow.h"
#include "ui/widgets/ui_transition.h"

using hud::OpenPopup;

namespace {

// Null while there is no CommonUISystem, as well as when it has no such panel. Showing and hiding
// the load transition then quietly do nothing.
Ref<UIPanel_Loading> LoadPanel() {
    const auto system = CommonUISystem::Instance();
    return system ? system->uiPanel_loadPanel : nullptr;
}

} // namespace

// Both answers of the dialog go back to the challenge controller, which decides what follows.
// Outside a challenge level the call is ignored.
void InLevel_UIEventHandler::ShowBuyTimePopup() {
    if (!_isChallengeLevel)
        return;
    const Ref<ChallengeLevelController> challenge = ChallengeLevelController::Instance();
    UISystem::Show(ModalDialogDefinition::Create("UIPanel_BuyMoreTime")
                       ->SetCallbacks(Guard(challenge, [challenge] { challenge->OnExtraTimePurchased(); }),
                                      Guard(challenge, [challenge] { challenge->OnExtraTimeCancelled(); }))
                       ->SetAD(true, ADRewardType::LevelTime));
}

// --- Options ---

void InLevel_UIEventHandler::LevelOptionsButtonClicked(bool challengePurchaseRejected) {
    // A challenge level first offers its own exit dialog. Only a call with
    // `challengePurchaseRejected` set gets past it to the ordinary options, so passing false there
    // would bring the same dialog up again.
    if (_isChallengeLevel && !challengePurchaseRejected) {
        ShowChallengeExit();
        return;
    }
    BouncingArrow::Disable(HelpArrowTypeID::ExitLevel);
    OpenPopup("UIPanel_LevelOption");
}

// The request to load home is handed to the scene change as a callback, so that the transition
// decides when it runs.
void InLevel_UIEventHandler::LeaveLevelForHome() {
    UIPanel_SceneChange::EnterScene([] { Game::Instance()->Request_LoadHome(false); }, true);
}

void InLevel_UIEventHandler::CampOptionsButtonClicked(bool /*challengePurchaseRejected*/) {
    OpenPopup("UIPanel_LevelOption");
}

// Each of the dialog's three answers is bound to a method of this handler: buying items opens the
// uber shop, while more time and leaving anyway have their own handlers.
void InLevel_UIEventHandler::ShowChallengeExit() {
    using Self = InLevel_UIEventHandler;
    UISystem::Show(MakeShared<ChallengeExitDefinition>(Bind(this, &Self::OnBuyItemsClicked_ChallengeExit),
                                                       Bind(this, &Self::OnGetMoreTimeClicked_ChallengeExit),
                                                       Bind(this, &Self::ExitAnyway)));
}

void InLevel_UIEventHandler::OnBuyItemsClicked_ChallengeExit() {
    UberShopSystem::Instance().OpenUberShop();
}

// --- Other panels ---

void InLevel_UIEventHandler::ShowDragonBook() {
    BouncingArrow::Disable(HelpArrowTypeID::DragonBook);
    OpenPopup("UIPanel_ElvesBook");
}

void InLevel_UIEventHandler::ObjectInfoActionButtonClicked() {
    hud::MainPanel()->ObjectInfoBar->TryTriggerObjectAction();
}

void InLevel_UIEventHandler::RefreshUberShop() {
    // The pip gets the sum over the three menus, so 2 buildings, 1 chest and no eggs ready to
    // unlock make 3.
    const int ready = Component_NGUI_BuildMenu::BuildShopReadyToUnlockCount +
                      Component_NGUI_ShopMenu::ChestShopReadyToUnlockCount +
                      Component_NGUI_ShopMenu::EggShopReadyToUnlockCount;
    UberShopSystem::Instance().RefreshUberShop();
    hud::MainPanel()->UberShopButton->SetPipStatus(ready);
}

void InLevel_UIEventHandler::SetUpBringHomeMenuState() {
    // The tap that answers the win banner's call to tap closes it too: the menu opens on the press, before the mask
    // under it could hear the tap, and the banner would go on shining through the cards.
    UISystem::Instance().HideUI("UIPanel_LevelComplete");
    // The new high score's banner has had its say by then; left to pass by itself, it lingers dimmed under the menu's
    // count of the cards chosen.
    if (const auto panel = hud::MainPanel(); panel && panel->HeadlineGeneric_Transitioner)
        panel->HeadlineGeneric_Transitioner->HideImmediate();
    // The call to tap is hidden before the reward menu opens, so that it does not stay up behind
    // the cards.
    ShowWinTapToContinue(false);
    OpenPopup("UIPanel_Match3_SelectReward");
}

// Adds one random mystery egg to what is to be brought home. The save is built afresh, so the
// objects stored earlier are copied in first; without that step, saving would replace them with
// the egg alone. When nothing is stored yet, the egg is the only entry.
void InLevel_UIEventHandler::Ad_SaveBringHomeReward() {
    const auto data = MakeShared<SaveData_BringHome>();
    if (const auto stored = QzSaveLoad::LoadBringHomeData())
        data->m_drawnObjectsData = stored->m_drawnObjectsData;

    const auto egg = DrawnObject::Create_SaveData(
        MatchObjectDefinition::GetDefinition("Mystery_Egg_" + std::to_string(Globals::RandomInt(1, 3))));
    egg->m_onTapCostPaid = true;
    data->m_drawnObjectsData.push_back(egg);
    // The save holds one level ID for the whole list, so the current level's ID also covers the
    // objects carried over from before.
    data->BringLevelID = Game::CurrentLevelID();
    // The mark goes on the running level, if there is one; the data is saved either way.
    if (const Shared<Level> level = Game::Instance()->CurrentLevel)
        level->RewardsSavedToFile = true;
    QzSaveLoad::SaveBringHomeData(data);
}

// The waiting panel is cleared before it is opened, so a second call opens nothing, and a panel
// set to wait while this one opens is not wiped out afterwards.
void InLevel_UIEventHandler::OnTomeTipFinish() {
    if (const auto waiting = std::exchange(_waitingForTutorialComplete, nullptr))
        UISystem::Instance().OpenUIPanel(waiting);
}

// --- Banners ---

void InLevel_UIEventHandler::ShowBanner(std::function<std::string()> text) {
    const auto panel = hud::MainPanel();
    if (!panel)
        return;
    // The label takes the function and not a finished string. Without a label the banner still
    // passes, only with no new words and no row kept clear.
    if (panel->t_HeadlineGeneric)
        panel->t_HeadlineGeneric->SetLocalized(std::move(text));
    panel->HeadlineGeneric_Transitioner->Show(false);
    // News told while it passes, such as a discovery in the first moments at home, takes a row clear of the ribbon
    // that carries the words, wherever that stands, and news told before it makes way for it.
    if (panel->t_HeadlineGeneric) {
        const Ref<SceneObject> ribbon = panel->t_HeadlineGeneric->Object()->Parent();
        // The ribbon is the label's parent and is the same for every banner, so its earlier entry
        // is taken off before it is entered again. Otherwise banners in a row could each add to
        // what the toasts must avoid.
        Toast::Instance().StopKeepingClearOf(ribbon);
        Toast::Instance().KeepClearOf(ribbon, nullptr);
    }
}

// Without a main panel there is nothing to show or hide, so callers need not check for one.
void InLevel_UIEventHandler::ShowWinTapToContinue(bool shown) {
    if (const auto panel = hud::MainPanel())
        hud::Show(panel->WinTapToContinue, shown);
}

void InLevel_UIEventHandler::SetHeadLineText(const std::string& str) {
    CommonUISystem::Instance()->CreateOrRefreshTipHeadLine(str);
}

void InLevel_UIEventHandler::ShowLoadTransition(const std::string& loadingText) {
    if (const auto panel = LoadPanel())
        panel->ShowLoadTransition(loadingText);
}

void InLevel_UIEventHandler::HideLoadTransition() {
    if (const auto panel = LoadPanel())
        panel->HideLoadTransition();
}

// --- Celebrations ---

void InLevel_UIEventHandler::ShowVictoryAnimation(const std::string& victoryTextLocKey) {
    Toast::Instance().ShowTip(victoryTextLocKey, InfoTextColorID::Green);
    AudioManager::Instance()->Play(AudioManager::SFX_MediumCelebration_7);
    Globals::PlayFireworks(3);
}

// With `offset` the firework is shifted at random, by -2 to 2 across and -1 to 3 up, so that
// several do not burst on one spot. If the prefab yields no object, the haptic and the sound still
// play.
void InLevel_UIEventHandler::PlaySingleFirework(bool offset) {
    const Ref<SceneObject> firework = PrefabDB::InstantiatePrefab("Prefabs/FireworksFX");
    if (firework && offset)
        firework->Translate({Globals::Random(-2, 2), Globals::Random(-1, 3), 0});
    VibrateSystem::Haptic(HapticType::SoftImpact);
    AudioManager::Instance()->Play(AudioManager::SFX_Bundle_TansyAppear_Fireworks, BundlePlayTypeID::Random);
}

Routine InLevel_UIEventHandler::Co_PlayTansyFireworks() {
    PlaySingleFirework(false);
    for (int more = 0; more < 2; ++more) {
        co_await WaitSeconds(Globals::Random(0.2f, 0.4f));
        // Checked after each wait, because the player may have left in the meantime and the next
        // burst would then play over whatever came after.
        if (!Game::InLevelOrHome())
            co_return;
        PlaySingleFirework(true);
    }
}
