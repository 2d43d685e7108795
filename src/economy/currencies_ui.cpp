// What the wallet shows: its dialogs, and its marks on the HUD.

#include "data/catalogues/shop_menus.h"
#include "data/definitions/match_object_definition.h"
#include "economy/currencies.h"
#include "economy/premium_shop_system.h"
#include "game/game.h"
#include "game/levels/level.h"
#include "services/analytics/econ_types.h"
#include "services/save/qz_save_load.h"
#include "settings/audio/audio_manager.h"
#include "settings/text/script_localization.h"
#include "ui/dialogs/modal_dialog_definition.h"
#include "ui/framework/toast.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/common_ui_system.h"
#include "ui/hud/ui_panel_main_panel.h"
#include "ui/widgets/ui_transition.h"

using Script = ScriptLocalization::Script;

namespace {

// The order of the two tests matters: CurrentLevel is dereferenced only once the game is in a
// level or at home. A level in state Complete counts as not in use, so the pips and banners are
// left as they are there.
bool IsHudInUse() {
    return Game::InLevelOrHome() && Game::Instance()->CurrentLevel->State() != LevelStateID::Complete;
}

// Only one of the two banners shows at a time.
void SlideIn(const Ref<Component_NGUI_UITransition>& banner, const Ref<Component_NGUI_UITransition>& other) {
    // An absent partner counts as inactive, so a lone banner may still show. An absent banner is
    // skipped.
    if (banner && !(other && other->IsActive()))
        banner->Show();
}

// Both energy dialogs come through here. The price shown is worked out now, and
// Event_EnergyRefillPurchaseRequested works it out again when it runs, so the charge follows the
// price at that moment. An advert type other than None also turns on the flag before it.
void OfferEnergyRefill(const std::string& header, const std::string& body, UIAction onCancel, ADRewardType advert) {
    UISystem::Instance().OpenUIPanel(ModalDialogDefinition::Presets::PurchaseConfirmation(
        header, body, CurrencyID::Premium, Currencies::CostToRefillEnergy(), true, nullptr, false,
        Currencies::Event_EnergyRefillPurchaseRequested, std::move(onCancel), advert != ADRewardType::None, advert));
}

Task<> GoHomeAfterPanelsClose() {
    UISystem::Instance().HideAllUI();
    // Gives the panels a second to close before the home load is requested.
    co_await WaitSeconds(1);
    Game::Instance()->Request_LoadHome();
}

} // namespace

// Only Premium uses the callback, handing it to its dialog; it is not called when the player can
// pay. For coins a red tip shows, and other currencies fail silently.
bool Currencies::CanAffordOrTip(CurrencyID id, int cost, std::function<void()> confirmCB) {
    if (CanAfford(id, cost))
        return true;
    if (id == CurrencyID::Premium)
        ShowNotEnoughPremiumCurrency(false, false, std::move(confirmCB));
    else if (id == CurrencyID::Emblems)
        Toast::Instance().ShowTip("TaskResult/LessGold", InfoTextColorID::Red, TextTypeID::LocKey);
    return false;
}

void Currencies::ShowNotEnoughPremiumCurrency(bool /*openUberShopAfterComplete*/, bool /*openCRMOfferAfterComplete*/,
                                              std::function<void()> confirmCB) {
    // With no action from the caller, the dialog leads to the shop's Currencies panel. This must
    // precede the move below, which passes the callback on.
    if (!confirmCB)
        confirmCB = [] { PremiumShopSystem::Instance().ShowPanel("Currencies"); };
    UISystem::Instance().OpenUIPanel(ModalGeneric1ButtonDefinition::Presets::Simple1Button(
        Wording::Term("Script/Dialog_NotEnoughGems_Title"), Wording::Term("Script/Dialog_NotEnoughGems_Body"),
        Wording::Term("UI/Btn/BuyGem"), true, [] {}, UIShowLayer::Popup, std::move(confirmCB)));
}

// --- Energy ---

void Currencies::ShowRefillEnergyDialog() {
    if (!IsFull(CurrencyID::Energy))
        OfferEnergyRefill(Script::Dialog_RefillChalices_Title(), Script::Dialog_RefillChalices_Body(), {},
                          ADRewardType::None);
}

void Currencies::ShowNotEnoughEnergyDialog(int /*energyNeeded*/) {
    // Tested before the sound, so a player with full energy hears and sees nothing.
    if (IsFull(CurrencyID::Energy))
        return;
    AudioManager::Instance()->Play(AudioManager::SFX_ShowNeedChalices);
    OfferEnergyRefill(Script::Dialog_NotEnoughChalices_Title(),
                      Script::Dialog_NotEnoughChalices_BodyA() + "\n" + Script::Dialog_NotEnoughChalices_BodyB(),
                      Event_BuyEnergyCancelledAfterNotEnoughEnergyDialog, ADRewardType::Energy);
}

void Currencies::Event_EnergyRefillPurchaseRequested() {
    // Read once, so the check and the charge use one number even though the fill in between
    // changes the energy.
    const int cost = CostToRefillEnergy();
    if (!CanAfford(CurrencyID::Premium, cost))
        return;
    // The energy is filled before the gems are charged, and the save comes last so that it holds
    // both.
    Fill(CurrencyID::Energy, EnumEconEarnType::BUY_ENERGY);
    AudioManager::Instance()->Play(AudioManager::SFX_RefillEnergy);
    Charge(CurrencyID::Premium, cost, EnumEconSpendType::BUY_ENERGY);
    // With the garden on screen, its board too, which the counts of its work wait for.
    QzSaveLoad::SaveAsItStands();
}

void Currencies::Event_BuyEnergyCancelledAfterNotEnoughEnergyDialog() {
    // Cancelling leads on to the camp only from the world and once the camp is unlocked; otherwise
    // nothing more opens.
    if (!Game::InWorld() || !Game::Instance()->IsCampUnlocked())
        return;
    const auto dialog = ModalGeneric1ButtonDefinition::Presets::Simple1Button(
        Wording::Term("Script/Dialog_NoEnergy_ShortcutToCamp_Header"),
        Wording::Term("Script/Dialog_NoEnergy_ShortcutToCamp_Body"), Wording::Term("Script/Button_PlayCamp"), true,
        MatchObjectDefinition::GetDefinition("Tutorial_GoToCamp"), false, {}, UIShowLayer::Popup,
        [] { GoHomeAfterPanelsClose(); });
    UISystem::Instance().OpenUIPanel(dialog, UIShowLayer::Popup, ShowUIType::ReplaceFirst);
}

// --- The HUD ---

void Currencies::UpdateShopPips() {
    if (!IsHudInUse() || Game::Instance()->isInLoadingScene())
        return;
    Component_NGUI_ShopMenu::RefreshShopCountButtonAndPips();
    Component_NGUI_BuildMenu::RefreshBuildCountButtonAndPips();
    Component_NGUI_TimedShopMenu::RefreshCountButtonAndPips();
}

void Currencies::UpdateShopBanners() {
    if (!IsHudInUse() || !Game::InAHomeArea())
        return;
    const Ref<CommonUISystem> hud = CommonUISystem::Instance();
    if (!hud || !hud->mainPanel)
        return;
    const auto& spendCoins = hud->mainPanel->Obj_EggButtonSpendBannerTransitioner;
    const auto& spendStone = hud->mainPanel->Obj_BuildButtonSpendBannerTransitioner;
    // Coins come first. With both full, only the coin banner is tried, and if the stone banner is
    // already out, nothing changes.
    if (IsFull(CurrencyID::Emblems))
        SlideIn(spendCoins, spendStone);
    else if (IsFull(CurrencyID::Stone))
        SlideIn(spendStone, spendCoins);
}
