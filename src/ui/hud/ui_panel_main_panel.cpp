/*
 * Keeps the garden's heads-up display in step with the game: lives, the daily pass, offers, pips
 * and the friends' button. OnInitUI wires the buttons and entries once, while the listeners for
 * lives and the daily pass are added in OnShowUI and dropped in OnHideUI. Lives and the pass are
 * read anew from their managers at each refresh, so a refresh can be repeated freely. Update runs
 * the cycle gift's countdown, and the gem button's methods share the remembered `wonderLandPanel`.
 */
#include "ui/hud/ui_panel_main_panel.h"
#include "ui/framework/countdown.h"

#include "ui/hud/widgets/premium_purchase_button.h"

#include "data/catalogues/shop_menus.h"
#include "economy/billing/daily_pass.h"
#include "economy/billing/premium_currency_pack_definition.h"
#include "economy/billing/ui_panel_general_pack.h"
#include "fx/components/component_overlay_drawn_object_icon.h"
#include "game/consts.h"
#include "game/game.h"
#include "garden/objects/drawn_object.h"
#include "match3/bridge/match3_energy_manager.h"
#include "platform/common/event_manager.h"
#include "platform/time/timer_system.h"
#include "progress/goals/goal_widgets.h"
#include "services/config/app_config.h"
#include "settings/text/script_localization.h"
#include "ui/framework/ui_global.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/component_currency_bar.h"
#include "ui/hud/hud_entry.h"
#include "ui/hud/hud_parts.h"
#include "ui/hud/widgets/shop_button.h"

using hud::Show, hud::Write;

namespace {

constexpr auto kJustOpenDailyPass = "JustOpenDailyPass";
constexpr auto kDailyOrderTaskPipActive = "DailyOrderTaskPipActive";
// How long the button of a one-time offer stays after the offer was shown.
constexpr double kPackButtonMinutes = 30;

} // namespace

void UIPanel_MainPanel::OnInitUI() {
    UIPanelBase::OnInitUI();
    WireButtons();
    hud::WireEntries(*Object());
    EventManager::RegisterEvent(kDailyOrderTaskPipActive, this, &UIPanel_MainPanel::RefreshDailyOrderTaskPip);
    // Not awaited, so the rest of the set-up does not wait for the profile.
    UpdatePlayerProfile();

    if (!GoalContainer)
        return;
    // The popups are made active but fully transparent, so they are ready without being seen.
    for (const auto& popup : GoalContainer->GoalProgressPopups) {
        Show(popup, true);
        if (const auto group = popup ? popup->GetComponent<engine::CanvasGroup>() : nullptr)
            group->alpha = 0;
    }
}

Routine UIPanel_MainPanel::OnShowUI() {
    SetMainGroupAlpha(true);
    EventManager::RegisterEvent(Consts::Match3EnergyChange, this, &UIPanel_MainPanel::RefreshEnergyText);
    EventManager::RegisterEvent(Consts::Match3EnergyChange_UIAddOne, this,
                                &UIPanel_MainPanel::RefreshEnergyTextAddOneTemp);
    EventManager::RegisterEvent(kJustOpenDailyPass, this, &UIPanel_MainPanel::JustOpenDailyPass);
    co_return;
}

void UIPanel_MainPanel::OnLanguageChanged() {
    hud::EntriesHearLanguageChanged();
}

Routine UIPanel_MainPanel::OnHideUI() {
    // These mirror OnShowUI: the same event, object and method as were registered there. A
    // listener added there needs its line here too.
    EventManager::UnregisterEvent(Consts::Match3EnergyChange, this, &UIPanel_MainPanel::RefreshEnergyText);
    EventManager::UnregisterEvent(Consts::Match3EnergyChange_UIAddOne, this,
                                  &UIPanel_MainPanel::RefreshEnergyTextAddOneTemp);
    EventManager::UnregisterEvent(kJustOpenDailyPass, this, &UIPanel_MainPanel::JustOpenDailyPass);
    EventManager::UnregisterEvent(kDailyOrderTaskPipActive);
    co_return;
}

// The least value stands for no running gift and ends the method before the timer is touched.
// Otherwise the text is rewritten only on the frames where a second has passed, not on each one.
void UIPanel_MainPanel::Update() {
    if (cycleGiftExpiredTimeOffset == engine::DateTimeOffset::MinValue())
        return;
    if (!countdown::SecondPassed(timer))
        return;
    countdown::Write(cycleGiftCountDownText, cycleGiftExpiredTimeOffset, countdown::Form::Short);
}

Task<> UIPanel_MainPanel::UpdatePlayerProfile() {
    if (ProfileTopBar)
        co_await ProfileTopBar->Refresh();
}

// --- Lives ---

void UIPanel_MainPanel::RefreshEnergyText() {
    if (IsDestroyed())
        return;
    const Match3EnergyManager& lives = Match3EnergyManager::Instance();
    const bool infinite = lives.InInfiniteEnergy();
    // The count and the infinity sign exclude each other. During infinite lives the hidden label
    // keeps its old number, and the first refresh afterwards writes the real count before it
    // matters.
    Show(EnergyText, !infinite);
    if (!infinite)
        Write(EnergyText, std::to_string(lives.EnergyCount()));
    Show(InfiniteEnergyIcon, infinite);
    Show(InfiniteEnergyEffect, infinite);
}

// Changes the text alone, not what is visible, and does not ask the manager. The next
// RefreshEnergyText replaces this number with the manager's count.
void UIPanel_MainPanel::RefreshEnergyTextAddOneTemp(int count) {
    Write(EnergyText, std::to_string(count));
}

// --- Offers ---

void UIPanel_MainPanel::JustOpenDailyPass() {
    if (!DailyPass::Instance())
        ClickMonthlyCard();
    RefreshMonthlyCardDaysLeft();
}

void UIPanel_MainPanel::RefreshMonthlyCardDaysLeft() {
    const bool shown = Game::InAHomeArea() && DailyPass::IsDailyPassEnabled();
    Show(BtnMonthlyCard, shown);
    // The pass is null both when the button is hidden and when the player has none. In either case
    // the two labels below keep their old text.
    const Shared<DailyPass> card = shown ? DailyPass::Instance() : nullptr;
    if (!card)
        return;
    if (card->CollectedToday())
        hud::WriteTimeUntilMidnight(MonthlyCardNextClaimTimeText);
    else
        hud::WriteTerm(MonthlyCardNextClaimTimeText, "Title/Claim");
    Write(MonthlyCardDaysLeft, std::to_string(card->DaysLeftToCollect()));
}

// `offer` is a reference to the shared static, so clearing it forgets the offer for
// ShowRememberedPack as well. An offer shown at 12:00 still has its button at 12:30 exactly and
// loses it at the first call after that. Away from home nothing expires here: the button is just
// hidden.
void UIPanel_MainPanel::ShowOrHidePackBtn() {
    Shared<UIPanelData_GeneralPack>& offer = UIPanelData_GeneralPack::LastOneTimePack;
    const bool atHome = Game::InAHomeArea();
    if (atHome &&
        (TimerSystem::ServerUtcNow() - UIPanelData_GeneralPack::LastShowTime).TotalMinutes() > kPackButtonMinutes)
        offer = nullptr;
    Show(btn_pack, atHome && offer);
    if (!atHome || !offer)
        return;

    const std::string& pictured = offer->packDefinition->drawnObjectPrefab;
    Show(btn_pack_NormalIcon, pictured.empty());
    Show(btn_pack_ElfIcon, !pictured.empty());
    // An icon is built only when the pictured prefab differs from the one in place, so repeated
    // refreshes do not build the same one again.
    const auto& icon = btn_pack_ElfIconDrawnObjectIcon;
    if (!pictured.empty() && icon && icon->PrefabNameOfDrawnObject() != pictured)
        DrawnObject::CreateIcon_ForUI(pictured, icon, false);
}

// Only the buttons' response to taps changes, on both the HUD's own gem button and the one in the
// purchase widget. Neither is moved in depth.
void UIPanel_MainPanel::SetPremiumBtnDepth(bool /*showFront*/, bool enableBtn) {
    if (btn_BuyPremium)
        btn_BuyPremium->interactable = enableBtn;
    if (const auto gemBar = Component_NGUI_PremiumPurchaseButton::Instance(); gemBar && gemBar->m_button)
        gemBar->m_button->interactable = enableBtn;
}

void UIPanel_MainPanel::SetWonderLandPremiumBtnDepth(const Node& panel, bool showFront, bool enableBtn) {
    SetPremiumBtnDepth(showFront, enableBtn);
    // Remembered so that ClickBuyPremium can hide this panel through SetWonderLandPanel without
    // knowing which one it is.
    wonderLandPanel = panel;
}

// Acts on the remembered panel and ignores the argument; with none remembered it does nothing.
// Bringing the panel back also enables the gem buttons, while hiding it leaves them as they are.
void UIPanel_MainPanel::SetWonderLandPanel(bool active, const Node& /*panel*/) {
    if (!wonderLandPanel)
        return;
    if (active)
        SetPremiumBtnDepth(false, true);
    wonderLandPanel->SetActive(active);
}

// --- Pips and small parts ---

void UIPanel_MainPanel::RefreshDailyOrderTaskPip(bool active) {
    Show(dailyTaskPIP, active);
}

void UIPanel_MainPanel::SetE_mailPip(bool isOpen) {
    Show(settingPip, isOpen);
}

void UIPanel_MainPanel::ShowDialogueTip() {
    Show(dialogueTipRoot, true);
}

void UIPanel_MainPanel::HideDialogueTip() {
    Show(dialogueTipRoot, false);
}

void UIPanel_MainPanel::SetBlockObj(bool show) {
    Show(BlockObj, show);
}

void UIPanel_MainPanel::ShowOrHideFriendPip(bool show) {
    Show(friendBtnPip, show);
}

void UIPanel_MainPanel::ShowFriendBtnArrow() {
    Show(friendBtnArrow, true);
}

void UIPanel_MainPanel::SetElfInfinityEnergy(bool isShow, float sliderValue, engine::TimeSpan left) {
    Show(elfInfinityEnergyContainer, isShow);
    // When hidden, the slider and countdown keep their last values, so `sliderValue` and `left`
    // matter only with `isShow`.
    if (!isShow)
        return;
    if (elfInfinityEnergySlider)
        elfInfinityEnergySlider->SetValue(sliderValue);
    countdown::WriteLeft(elfInfinityCountDown, left, countdown::Form::Short);
}

// At home the button depends on the tutorial and the config; in an event area or an away level it
// is hidden. Anywhere else it stays as it was.
void UIPanel_MainPanel::ResetPosition_RightBottomContainer(bool hideInTutor) {
    if (Game::InAHomeArea()) {
        const bool friends = !hideInTutor && Fernhollow::Config::FriendSystemEnabled();
        Show(friendBtn, friends);
        // The friends' panel is a large one: its template is built a share a frame while the home plays, so that its
        // first opening takes no longer than the next.
        if (friends)
            UISystem::BuildPanelWhilePlaying(kFriendsPanel);
    } else if (Game::InAnEventArea() || Game::InAwayLevel())
        Show(friendBtn, false);
}

// Touches the shop button only in an event area outside the home, where it shows if the chest shop
// has at least one item to offer.
void UIPanel_MainPanel::ResetPosition_RightPip_RightBottomMiddle() {
    if (!Game::InAHomeArea() && Game::InAnEventArea())
        Show(UberShopButton,
             !Component_NGUI_ShopMenu::GetCandidateShopItemDefinitions(ShopButtonID::ChestShop).empty());
}
