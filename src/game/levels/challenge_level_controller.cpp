/*
 * Runs the clock of a timed level and sells more of it. Update takes each frame's time off while
 * the state is Running; near the end CountDown tries to open the shop tutorial, and below zero it
 * moves to Finished and starts the banner routine, which leads to the popup offering time. A
 * purchase sets the clock Running again, while a refusal resets the level. The free-boost flag is
 * static and travels with the player's data, unlike the time and purchase count, which belong to
 * the instance.
 */
#include "game/levels/challenge_level_controller.h"

#include "data/catalogues/shop_menus.h"
#include "economy/currencies.h"
#include "engine/values/lists.h"
#include "game/consts.h"
#include "game/game.h"
#include "game/levels/level.h"
#include "game/levels/level_data.h"
#include "progress/tips/tome_tip.h"
#include "services/analytics/econ_types.h"
#include "services/save/player_data_record.h"
#include "services/save/qz_save_load.h"
#include "settings/audio/audio_manager.h"
#include "ui/dialogs/modal_dialog_definition.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/common_ui_system.h"
#include "ui/hud/in_level_ui_event_handler.h"
#include "ui/hud/ui_panel_main_panel.h"
#include "ui/widgets/ui_transition.h"

REGISTER_COMPONENT(ChallengeLevelController);

namespace {

constexpr int kFirstTimeBoostCost = 50;
constexpr int kTimeBoostDoublings = 2;
// The shop is pointed out when this share of the time is left.
constexpr float kShopTutorialShare = 0.3f;
constexpr GameTipTypeID kShopTip = GameTipTypeID::Tip_Challenge_Levels_Shop;

bool IsLevelPlaying() {
    return Game::Instance()->CurrentLevel->State() == LevelStateID::Playing;
}

bool WasShopTipShown() {
    return engine::Contains(TomeTip::TipsShownBefore, EnumName(kShopTip));
}

} // namespace

void ChallengeLevelController::Init(float totalSeconds) {
    totalTimeInSeconds = totalSeconds;
    // The field starts at -1, so only a level without restored time gets the full limit. A
    // restored 0 stays 0.
    if (timeLeftInSeconds < 0)
        timeLeftInSeconds = totalSeconds;
    levelState = LevelState::Running;
}

void ChallengeLevelController::SetSavedData(float secondsLeft, int numPurchases) {
    timeLeftInSeconds = secondsLeft;
    numPurchasesMade = numPurchases;
}

void ChallengeLevelController::SetPaused(bool isPaused) {
    // A finished or disabled clock ignores this, so unpausing can't revive it. Intro does count,
    // so passing false there starts the clock.
    if (IsCounting())
        levelState = isPaused ? LevelState::Paused : LevelState::Running;
}

void ChallengeLevelController::Update() {
    if (levelState == LevelState::Disabled)
        return;
    // The tutorial moves on only while the clock is paused, which is why it is polled here and not
    // in CountDown.
    if (levelState == LevelState::Paused && ShopTutorialState == TutorialState::ShowingGameTip)
        UpdateShopTutorial();
    if (levelState == LevelState::Running)
        CountDown();
    if (ShopTutorialState == TutorialState::ShopIsOpen && !InLevel_UIEventHandler::Instance()->IsAnyShopShowing()) {
        ShopTutorialState = TutorialState::Disabled;
        Component_NGUI_ShopMenu::ClearGrid();
    }
}

void ChallengeLevelController::CountDown() {
    timeLeftInSeconds -= Time::Delta();
    // With a 60-second limit this holds from 18 seconds down, on every frame; the checks in
    // ShowShopTutorial stop repeats.
    if (timeLeftInSeconds <= kShopTutorialShare * totalTimeInSeconds)
        ShowShopTutorial();
    if (timeLeftInSeconds >= 0)
        return;
    // Dropping the overshoot gives a buyer the full award, and leaving Running means the banner
    // starts once per expiry.
    timeLeftInSeconds = 0;
    levelState = LevelState::Finished;
    StartRoutine(ShowTimeUpBanner());
}

Routine ChallengeLevelController::ShowTimeUpBanner() {
    const Ref<SceneObject> banner = CommonUISystem::Instance()->mainPanel->TimeUpBanner;
    const auto transition = banner->GetComponent<Component_NGUI_UITransition>();
    banner->SetActive(true);
    transition->Show();
    AudioManager::Instance()->Play(AudioManager::SFX_Challenge_OutOfTime);
    co_await WaitSeconds(1);

    // The level may have been left or ended during the one-second wait, so both are checked again
    // before the offer opens.
    if (!Game::InAChallengeArea())
        co_return;
    if (!IsLevelPlaying()) {
        banner->SetActive(false);
        co_return;
    }
    transition->Hide();
    InLevel_UIEventHandler::Instance()->ShowBuyTimePopup();
}

// --- Buying time ---

int ChallengeLevelController::GetTimeBoostCost() const {
    // Free at first, then 50, 100 and 200 for counts 0, 1 and 2, staying at 200 from there. The
    // clamp also keeps the shift from going negative.
    return hasReceivedFreeTimeBoost ? kFirstTimeBoostCost << std::clamp(numPurchasesMade, 0, kTimeBoostDoublings) : 0;
}

float ChallengeLevelController::GetTimeAwarded() const {
    return Game::CurrentLevelData()->ChallengeTimeLimitSecondsPurchase;
}

void ChallengeLevelController::AwardMoreTime(float additionalTimeInSeconds) {
    levelState = LevelState::Running;
    timeLeftInSeconds += additionalTimeInSeconds;
}

void ChallengeLevelController::OnExtraTimePurchased() {
    // The price must be read before the flag below flips, or the free boost would cost 50.
    const int cost = GetTimeBoostCost();
    if (!Currencies::CanAffordOrTip(CurrencyID::Premium, cost))
        return;
    // The free boost isn't counted, so the first paid one still finds a count of 0.
    if (std::exchange(hasReceivedFreeTimeBoost, true))
        ++numPurchasesMade;
    else
        QzSaveLoad::SavePlayerData(SaveData_PlayerData::GetSaveDataObject(), true);
    Currencies::Charge(CurrencyID::Premium, cost, EnumEconSpendType::BUY_TIME);
    AwardMoreTime(GetTimeAwarded());
    AudioManager::Instance()->Play(AudioManager::SFX_Challenge_TimeAdded);

    const Shared<Level> level = Game::Instance()->CurrentLevel;
    ++level->Data->TimesExitedWithoutEnd;
    QzSaveLoad::SaveLevelData(level->GetSaveDataObject(), level->ID);
}

void ChallengeLevelController::OnExtraTimeCancelled() {
    // Refusing matters only with under 0.2 seconds left; with more on the clock the level goes on.
    if (!IsTimeUp())
        return;
    UISystem::Instance().HideAllUI();
    Game::Instance()->CurrentLevel->SetState(LevelStateID::Resetting);
}

// --- The pointer to the shop ---

void ChallengeLevelController::ShowShopTutorial() {
    if (WasShopTipShown() || ShopTutorialState != TutorialState::Disabled || UISystem::Instance().HasUIShow() ||
        !IsLevelPlaying())
        return;
    // Only a tip that shows can end, and until it has the level stands still.
    if (TomeTip::ShowGameTip(kShopTip))
        ShopTutorialState = TutorialState::ShowingGameTip;
}

void ChallengeLevelController::UpdateShopTutorial() {
    if (!WasShopTipShown() || UISystem::Instance().HasUIShow() || !IsLevelPlaying())
        return;
    // Leaving ShowingGameTip ends the polling from Update, so the panel is opened once.
    ShopTutorialState = TutorialState::ShowShopButton;
    UISystem::Show(ModalDialogDefinition::Create(Consts::UIPanel_UberShopTutorial)->SetExternalTapClose(false));
}

void ChallengeLevelController::OnSave(const Shared<SaveData_PlayerData>& data) {
    data->HasReceivedFreeTimeBoost = hasReceivedFreeTimeBoost;
}

void ChallengeLevelController::OnLoad(const Shared<SaveData_PlayerData>& data) {
    hasReceivedFreeTimeBoost = data->HasReceivedFreeTimeBoost;
}
