/*
 * Shows the match-3 life count and a refill line, and sells or grants one life at a time. Button
 * taps reach the life manager through BuyWithGems or WatchAdvert, and both end in Refresh, which
 * rewrites the count and makes the next Update due. Update runs its body once a second, so lives
 * gained elsewhere and a gold pass bought meanwhile show up without any event. The gold pass block
 * is wired only when OnInitUI finds the offer open, and its root's active state later tells Update
 * whether to keep it current.
 */
#include "match3/bridge/ui_panel_match3_energy.h"

#include "economy/ads/ad_manager.h"
#include "economy/currencies.h"
#include "events/battle_pass/battle_pass_activity.h"
#include "events/battle_pass/battle_pass_system.h"
#include "match3/bridge/match3_energy_manager.h"
#include "platform/bridge/platform_sdk.h"
#include "services/save/qz_save_load.h"
#include "ui/framework/countdown.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/hud_parts.h"

using Panel = UIPanel_Match3_Energy;

REGISTER_COMPONENT(UIPanel_Match3_Energy);
REGISTER_COMPONENT(UIPanel_Prepare_MoreLevels);

namespace {

Match3EnergyManager& Lives() {
    return Match3EnergyManager::Instance();
}

} // namespace

void Panel::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("titleText", titleText);
    fields.Add("energyText", energyText);
    fields.Add("lbl_leftdownTime", lbl_leftdownTime);
    fields.Add("closeBtn", closeBtn);
    fields.Add("btn_AddEnergy", btn_AddEnergy);
    fields.Add("match3AdEnergy", match3AdEnergy);
    fields.Add("battlePassPromoRoot", battlePassPromoRoot);
    fields.Add("activeBtnLabel", activeBtnLabel);
    fields.Add("activeGoldProText", activeGoldProText);
    fields.Add("activeGoldPassBtn", activeGoldPassBtn);
}

void Panel::OnInitUI() {
    UIPanelBase::OnInitUI();
    closeBtn->Clicked.Subscribe(this, &Panel::HideSelf);
    btn_AddEnergy->Clicked.Subscribe(this, &Panel::BuyWithGems);
    match3AdEnergy->Clicked.Subscribe(this, &Panel::WatchAdvert);

    // A season that is over has no pass left to buy into.
    if (!BattlePassSystem::Instance().HasShowBattlePassTutor() || BattlePassActivity::Instance().SeasonOver()) {
        // The early return also leaves activeGoldPassBtn without a handler and its texts
        // unwritten, so code needed in both cases has to stand above this check.
        battlePassPromoRoot->SetActive(false);
        return;
    }
    battlePassPromoRoot->SetActive(true);
    activeGoldPassBtn->Clicked.Subscribe(this, &Panel::TapGoldPass);
    hud::WriteTerm(activeGoldProText, "Text/PromBattlePass/Energy");
    ShowGoldPass();
}

// The offer's button says whether the gold pass is bought, also when it was bought from the offer while this panel
// stood open beneath the store.
void Panel::ShowGoldPass() {
    const bool paid = BattlePassActivity::Instance().m_isPayGoldPass;
    // goldPassShownPaid starts empty, and an empty optional equals neither true nor false, so the
    // first call writes the label. After that the text is written only when the state flips.
    if (paid == goldPassShownPaid)
        return;
    goldPassShownPaid = paid;
    hud::WriteTerm(activeBtnLabel, paid ? "UI/Btn/Active" : "Btn/ActiveBattpePass");
}

// Once the pass is paid for, the button shows its active label and a tap does nothing.
void Panel::TapGoldPass() {
    if (!BattlePassActivity::Instance().m_isPayGoldPass)
        OpenBattlePassPromo();
}

// The texts and buttons are set before the base show is awaited. While a countdown runs the refill
// line is left to Update, which is due at once because timer starts at 1.
Routine Panel::OnShowUI() {
    hud::WriteTerm(titleText, "Script/Match3Game/Entrance/Title");
    energyText->SetText(std::to_string(Lives().EnergyCount()));
    if (!Lives().InCountDown())
        hud::WriteTerm(lbl_leftdownTime, "Script/Match3Game/Entrance/Tip2");
    const bool none = Lives().EnergyCount() < 1;
    btn_AddEnergy->Object()->SetActive(none);
    match3AdEnergy->Object()->SetActive(none && Qelm::PlatformSdk::Instance().HasRewardAd());
    co_await UIPanelBase::OnShowUI();
}

void Panel::Update() {
    if (!Time::SecondPassed(timer))
        return;
    energyText->SetText(std::to_string(Lives().EnergyCount()));
    if (battlePassPromoRoot->IsActive())
        ShowGoldPass();
    if (Lives().InCountDown())
        countdown::WriteWithin(lbl_leftdownTime, "Script/Match3Game/Entrance/Tip1", Lives().NextFillTime,
                               countdown::Form::ThreeUnits);
    else
        hud::WriteTerm(lbl_leftdownTime, "Script/Match3Game/Entrance/Tip2");
}

void Panel::BuyWithGems() {
    if (IsHiding || !Currencies::CanAffordOrTip(CurrencyID::Premium, kLifeGems))
        return;
    // Charge and life go through one SaveTogether call, so neither is stored without the other.
    QzSaveLoad::SaveTogether([] {
        Currencies::Charge(CurrencyID::Premium, kLifeGems, "BuyEnergy");
        Lives().AddEnergy(1, true);
    });
    Refresh();
}

void Panel::WatchAdvert() {
    if (IsHiding)
        return;
    AdManager::Instance().PlayAd(ADTag::ADMatch3, Guard(this, [this] { AddAdvertLife(); }));
}

// Only the shared life manager is used between the wait and the IsDestroyed check. Anything that
// touches a member has to come after that check.
Task<> Panel::AddAdvertLife() {
    co_await WaitSeconds(0.2f);
    // The life is the advert's, whether or not the panel is still there to show it.
    Lives().AddEnergy(1, true);
    if (IsDestroyed())
        co_return;
    // Refresh does not bring this button back; OnShowUI decides on it again.
    match3AdEnergy->Object()->SetActive(false);
    Refresh();
}

// Here the gem button stays while the count is below the maximum, so several lives can be bought
// in a row: with a maximum of 5 it goes at the fifth.
void Panel::Refresh() {
    energyText->SetText(std::to_string(Lives().EnergyCount()));
    timer = 1;
    btn_AddEnergy->Object()->SetActive(Lives().EnergyCount() < Match3EnergyManager::MaxEnergyCount());
}

void Panel::OpenBattlePassPromo() {
    UISystem::Instance().ShowUI(MakeShared<UIPanelDataBase>("UIPanel_BattlePassPurchase"));
}

// --- The notice of more levels ---

void UIPanel_Prepare_MoreLevels::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("titleText", titleText);
    fields.Add("energyText", energyText);
    fields.Add("closeBtn", closeBtn);
}

void UIPanel_Prepare_MoreLevels::OnInitUI() {
    UIPanelBase::OnInitUI();
    closeBtn->Clicked.Subscribe(this, &UIPanel_Prepare_MoreLevels::HideSelf);
}
