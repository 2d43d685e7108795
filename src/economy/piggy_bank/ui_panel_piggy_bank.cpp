/*
 * Shows one piggy bank with its progress, time left and price, and sells it. Opening the panel
 * settles which bank it shows, asks for the store's price and starts a refresh every second, which
 * hiding stops again. Refresh reads everything from PiggyBankSystem each time and keeps only the
 * bank's id and price text in the panel, so a window that ends while the panel is open turns it to
 * the closed view. A completed purchase reaches the system through BuyCB.
 */
#include "economy/piggy_bank/ui_panel_piggy_bank.h"

#include "core/globals/bundle_item.h"
#include "economy/billing/billing.h"
#include "economy/billing/premium_currency_pack_definition.h"
#include "economy/piggy_bank/piggy_bank_system.h"
#include "platform/time/timer_system.h"
#include "settings/audio/audio_manager.h"
#include "settings/text/script_localization.h"
#include "ui/hud/hud_entry.h"
#include "ui/hud/hud_parts.h"

REGISTER_COMPONENT(UIPanel_PiggyBank);

namespace {

using L = ScriptLocalization;

using hud::Show;

// The pack that buys a bank: the catalogue's pack of its pay id, or else the points saved in it, as gems.
Billing::Pack BankPack(const std::string& saveId, const PiggyBankSystem::piggyBankStruct& bank) {
    // A pack from the catalogue comes first and keeps its own contents and cost. BankGems follows
    // the same order, and the two have to stay alike for the panel to show what is paid out.
    if (auto pack = PremiumCurrencyPackDefinition::GetPackByPayID(bank.payId))
        return pack;
    // Built at the time of buying, so that it pays the points saved at that moment; the save id in
    // its name keeps the packs of different banks apart.
    auto pack = PremiumCurrencyPackDefinition::Register("piggy_bank_" + saveId, std::to_string(bank.payId),
                                                        PiggyBankSystem::Instance().GetScoreNum(saveId),
                                                        std::vector<BundleItem>{});
    pack->Cost = bank.price;
    return pack;
}

// The gems that breaking a bank open gives, as its pack above would pay them.
int BankGems(const std::string& saveId, const PiggyBankSystem::piggyBankStruct& bank) {
    if (auto pack = PremiumCurrencyPackDefinition::GetPackByPayID(bank.payId))
        return pack->NumberOfGems;
    return PiggyBankSystem::Instance().GetScoreNum(saveId);
}

} // namespace

void UIPanel_PiggyBank::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("closeBtn", closeBtn);
    fields.Add("buyBtn", buyBtn);
    fields.Add("buyLabel", buyLabel);
    fields.Add("descText", descText);
    fields.Add("goalText", goalText);
    fields.Add("timeText", timeText);
    fields.Add("discountText", discountText);
    fields.Add("pointsText", pointsText);
    fields.Add("pointsBar", pointsBar);
    fields.Add("gemsRoot", gemsRoot);
    fields.Add("gemsText", gemsText);
    fields.Add("boughtMark", boughtMark);
    fields.Add("closedText", closedText);
    fields.Add("bankRoot", bankRoot);
}

void UIPanel_PiggyBank::OnInitUI() {
    UIPanelBase::OnInitUI();
    // Each button is tested first, so a panel without one can still be set up.
    if (closeBtn)
        closeBtn->Clicked.Subscribe(this, &UIPanel_PiggyBank::HideSelf);
    if (buyBtn)
        buyBtn->Clicked.Subscribe(this, &UIPanel_PiggyBank::Buy);
}

Routine UIPanel_PiggyBank::OnShowUI() {
    PiggyBankSystem& piggy = PiggyBankSystem::Instance();
    // Brings the records into step before a bank is chosen, so that FirstOpenBank can find a
    // window that has just begun.
    piggy.UpdataDataOnLoad();
    const auto data = DataAs<UIPanelData_PiggyBank>();
    // A caller may name a bank; otherwise the first open one is taken. When none is open the id
    // stays empty, no bank is found, and Refresh shows the closed text.
    m_saveId = data && !data->saveID.empty() ? data->saveID : piggy.FirstOpenBank();
    m_price.clear();
    if (const auto* bank = piggy.totalPiggyBankDic.Find(m_saveId)) {
        // The configured price, with two decimals, stands in until the store's own text arrives: 5
        // is shown as 5.00.
        m_price = engine::ToText(bank->price, "F2");
        Billing::AddToPriceInfoWaitSearchList(bank->payId,
                                              Guard(this,
                                                    [this](const Qelm::Purchase::BillingPriceInfo& price) {
                                                        m_price = price.Price;
                                                        Refresh();
                                                    }),
                                              true);
    }
    // Fills the panel at once instead of leaving it with old contents until the first tick.
    Refresh();
    TimerSystem::OnUpdatePerSecond.Subscribe(this, &UIPanel_PiggyBank::Refresh);
    co_await UIPanelBase::OnShowUI();
    if (AudioManager::Exists())
        AudioManager::Instance()->Play(AudioManager::SFX_AwesomeActivityDialog);
}

Routine UIPanel_PiggyBank::OnHideUI() {
    // Comes before the wait for the base class, so the panel is no longer refreshed while it
    // hides.
    TimerSystem::OnUpdatePerSecond.Unsubscribe(this, &UIPanel_PiggyBank::Refresh);
    co_await UIPanelBase::OnHideUI();
}

void UIPanel_PiggyBank::Refresh() {
    const PiggyBankSystem& piggy = PiggyBankSystem::Instance();
    // Looked up afresh on each call and not kept between ticks, because RefreshWindows may remove
    // the record in the meantime.
    const auto* bank = piggy.totalPiggyBankDic.Find(m_saveId);
    const auto* record = piggy.saveDataDic.Find(m_saveId);
    const bool running = bank && record;
    Show(bankRoot, running);
    Show(closedText, !running);
    if (!running)
        return;
    const int points = piggy.GetScoreNum(m_saveId);
    // Used only to choose between the two descriptions below. Each of those captures a copy of the
    // bank or record, so that its text does not depend on an entry that may leave the map.
    const std::string desc = piggy.GetDesc(m_saveId);
    // Before anything is gathered, the kinds that the bank counts.
    if (desc.empty())
        hud::WriteLocalized(descText, [counted = *bank] {
            return PiggyBankSystem::Describe([&counted](const auto& kind) { return counted.*kind.rate > 0; });
        });
    else
        hud::WriteLocalized(descText, [saved = *record] {
            return PiggyBankSystem::Describe([&saved](const auto& kind) { return saved.*kind.amount > 0; });
        });
    hud::Write(goalText, Wording::Format("EventPack/PiggyBank/Goal", bank->progress_1));
    // Captures the id and asks for the time left whenever the text is made, so it holds no pointer
    // to the record.
    hud::WriteLocalized(timeText, [bank = m_saveId] { return PiggyBankSystem::Instance().GetRemainTime(bank); });
    hud::Write(discountText, bank->discount);
    Show(discountText, !bank->discount.empty());
    hud::Write(pointsText, Wording::Format("EventPack/PiggyBank/Points", points, bank->progress_2));
    // The cast keeps the division from being one of integers: 3 of 10 points give 0.3 and not 0. A
    // bank with no upper limit set shows an empty bar instead of dividing by zero.
    if (pointsBar)
        pointsBar->SetValueWithoutNotice(bank->progress_2 > 0 ? static_cast<float>(points) / bank->progress_2 : 0);
    const int gems = BankGems(m_saveId, *bank);
    Show(gemsRoot, gems > 0);
    hud::Write(gemsText, Wording::Format("EventPack/PiggyBank/GemsInside", gems));
    Show(boughtMark, record->hasBuy);
    // Once bought, the button gives way to the mark. Before that it is visible but can be pressed
    // only when enough points are saved.
    Show(buyBtn, !record->hasBuy);
    hud::Write(buyLabel, m_price);
    if (buyBtn)
        buyBtn->interactable = piggy.CanBuy(m_saveId);
}

void UIPanel_PiggyBank::Buy() {
    PiggyBankSystem& piggy = PiggyBankSystem::Instance();
    const auto* bank = piggy.totalPiggyBankDic.Find(m_saveId);
    // Tested again here, since the button's state dates from the last refresh and the window may
    // have passed since.
    if (!bank || !piggy.CanBuy(m_saveId))
        return;
    // The callback holds its own copy of the id and not the panel, so it marks the right bank even
    // if the panel has closed or shows another one by then.
    const std::string saveId = m_saveId;
    Billing::Instance().TryMakePurchase(BankPack(saveId, *bank), [saveId](const Billing::Pack&) {
        // Marked as bought before the HUD entry is updated, because the entry asks FirstOpenBank,
        // which passes over bought banks.
        PiggyBankSystem::Instance().BuyCB(saveId);
        hud::ShowOrHideEntry("btnPiggyBank");
    });
    // If the purchase completes only later, the refresh every second shows the result while the
    // panel is open.
    Refresh();
}
