/*
 * Drives the gem collection screens: the monthly card's popup, the collection popup with its rows,
 * and the camp fountain that opens the latter. DailyPass::Instance() is the shared state of the
 * monthly card, and null there means not owned; the lifetime cards come from PremiumShopSystem.
 * Refresh methods push that state into the widgets and run again after a claim goes through. Rows
 * hold no card logic: they show what SetCardInfo gives them and run the callbacks that came with
 * it.
 */
#include "economy/shops/ui_panel_collected_gems.h"

#include "economy/billing/billing.h"
#include "economy/billing/daily_pass.h"
#include "economy/billing/premium_currency_pack_definition.h"
#include "economy/component_monthly_card_gems.h"
#include "economy/currency_id.h"
#include "economy/premium_shop_system.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tweens.h"
#include "fx/components/component_overlay_drawn_object_icon.h"
#include "garden/objects/drawn_object.h"
#include "settings/audio/audio_manager.h"
#include "settings/text/script_localization.h"
#include "ui/framework/pictures_ahead.h"
#include "ui/framework/toast.h"
#include "ui/framework/ui_global.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/common_ui_system.h"
#include "ui/hud/hud_parts.h"
#include "ui/hud/in_level_ui_event_handler.h"
#include "ui/hud/ui_panel_main_panel.h"
#include "ui/hud/widgets/shared_spot_buttons.h"
#include "ui/widgets/ui_button_scale_ugui.h"

REGISTER_COMPONENT(UIPanel_MonthlyCard);
REGISTER_COMPONENT(UIPanel_CollectedGems);
REGISTER_COMPONENT(UI_CollectedGems_Item);
REGISTER_COMPONENT(Component_MonthlyCardGems);

namespace {

using engine::Tweens;
using L = ScriptLocalization;

using hud::Show;

void RedToast(const std::string& text) {
    Toast::Instance().ShowTip(text, InfoTextColorID::Red);
}

// The two terms are joined with nothing between them, so any separator has to come from the texts
// themselves.
std::string ClaimedText() {
    return L::Get("Dialogs/DailyPassClaimed") + L::Get("Dialogs/DailyPassCollect_ComeBack");
}

// Gives the second tip for monthly and lifetime rows alike. A monthly card that is not owned
// counts as not collected, so it gets the Collect term.
Wording ComeBackOrCollect(bool collectedToday) {
    return Wording::Term(collectedToday ? "Dialogs/DailyPassCollect_ComeBack" : "UI/Main/DailyTrade/Collect");
}

void RefreshHudDays() {
    // The HUD or its main panel may be absent; the day counter is then left alone.
    if (const auto hud = CommonUISystem::Instance(); hud && hud->mainPanel)
        hud->mainPanel->RefreshMonthlyCardDaysLeft();
}

// Starts every particle system under an object that has just been switched on.
void StartParticles(const Ref<SceneObject>& root, bool active) {
    if (!root)
        return;
    // The object is switched on before its particle systems are looked up and played. Switching
    // off only deactivates the root.
    root->SetActive(active);
    if (!active)
        return;
    for (const Ref<engine::ParticleSystem>& particles : root->GetComponentsInChildren<engine::ParticleSystem>())
        particles->Play();
}

} // namespace

// --- The monthly card's popup ---

void UIPanel_MonthlyCard::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("closeBtn", closeBtn);
    fields.Add("claimTip", claimTip);
    fields.Add("daysUsedText", daysUsedText);
    fields.Add("daysMissedText", daysMissedText);
    fields.Add("daysLeftText", daysLeftText);
    fields.Add("btn_claim", btn_claim);
    fields.Add("claimBtnText", claimBtnText);
    fields.Add("backgroundRect", backgroundRect);
    fields.Add("purchasedPanel", purchasedPanel);
    fields.Add("disaccountFlag", disaccountFlag);
}

void UIPanel_MonthlyCard::OnInitUI() {
    UIPanelBase::OnInitUI();
    if (closeBtn)
        closeBtn->Clicked.Subscribe(this, &UIPanel_MonthlyCard::HideSelf);
}

Routine UIPanel_MonthlyCard::OnShowUI() {
    // The widgets are filled before the base routine runs, so the panel does not come up with the
    // texts of an earlier state. The bounce and the sound wait until that routine has finished.
    RefreshMonthlyCardSpecialInfo();
    co_await UIPanelBase::OnShowUI();
    if (backgroundRect) {
        // A short bounce: up to 1.06 in 0.15, then back to exactly 1 in 0.2, so repeated openings
        // add up to no change in scale.
        Tweens::Sequence(backgroundRect)
            .Append(Tweens::Scale(backgroundRect, 1.06f, 0.15f).SetEase(engine::Ease::OutQuad))
            .Append(Tweens::Scale(backgroundRect, 1, 0.2f).SetEase(engine::Ease::OutBack));
    }
    if (AudioManager::Exists())
        AudioManager::Instance()->Play(AudioManager::SFX_AwesomeActivityDialog);
}

// Draws one of three states: card owned, card for sale, or card not in the catalogue. Collect and
// the purchase callback run it again while the popup is open, so it asks DailyPass::Instance()
// afresh each time.
void UIPanel_MonthlyCard::RefreshMonthlyCardSpecialInfo() {
    // The button does something different in each state, so the old handler goes first. Otherwise
    // a click after a claim would run Collect as well as HideSelf.
    if (btn_claim)
        btn_claim->Clicked.Clear();
    const Shared<DailyPass> card = DailyPass::Instance();
    Show(claimTip, !card);
    Show(disaccountFlag, !card);
    Show(purchasedPanel, static_cast<bool>(card));
    if (card) {
        hud::Write(daysUsedText, std::to_string(card->DaysCollected()));
        hud::Write(daysMissedText, std::to_string(card->DaysMissed()));
        hud::Write(daysLeftText, std::to_string(card->DaysLeftToCollect()));
        if (!card->CollectedToday()) {
            hud::WriteTerm(claimBtnText, "UI/Main/DailyTrade/Collect");
            if (btn_claim)
                btn_claim->Clicked.Subscribe(this, &UIPanel_MonthlyCard::Collect);
        } else {
            // Today's gems are taken: the button stops pulsing and from now on only closes the
            // popup.
            hud::WriteTerm(claimBtnText, "TaskResult/Received");
            if (const auto breathing = btn_claim ? btn_claim->GetComponent<UIButtonScale_UGUI>() : nullptr)
                breathing->KillBreathTween();
            if (btn_claim)
                btn_claim->Clicked.Subscribe(this, &UIPanel_MonthlyCard::HideSelf);
        }
        return;
    }
    // Stands in for the price until the billing callback below delivers it.
    hud::Write(claimBtnText, "???");
    const auto row = PremiumCurrencyPackDefinition::GetMonthlyCardDefinition();
    if (!row) {
        // Without the card in the catalogue there is nothing to sell.
        Show(btn_claim, false);
        Show(claimTip, false);
        return;
    }
    hud::Write(claimTip, Pitch(*row));
    // The price may arrive when the popup is gone or the card has been bought meanwhile. Both are
    // checked, so a late answer cannot overwrite the claim text.
    Billing::AddToPriceInfoWaitSearchList(
        row->PayID(),
        [self = Ref<UIPanel_MonthlyCard>(this)](const Qelm::Purchase::BillingPriceInfo& info) {
            if (self && !DailyPass::Instance())
                hud::Write(self->claimBtnText, info.Price);
        },
        true);
    if (btn_claim)
        btn_claim->Clicked.Subscribe(this, &UIPanel_MonthlyCard::Buy);
}

Wording UIPanel_MonthlyCard::Pitch(const PremiumCurrencyPackDefinition& row) {
    // The row supplies both numbers: with 300 gems and 30 days, the term receives 300 first and 30
    // second.
    return Wording::Format("MonthlyCard/Pitch", row.NumberOfGems, row.SubscriptionDays);
}

// Checks nothing itself, because RefreshMonthlyCardSpecialInfo subscribes it only while today's
// gems are uncollected. The two refreshes must follow the claim, or they would show the day counts
// from before it.
void UIPanel_MonthlyCard::Collect() {
    DailyPass::ShowDailyGemsCollectedDialogAndTryGiveGems();
    RefreshMonthlyCardSpecialInfo();
    RefreshHudDays();
}

void UIPanel_MonthlyCard::Buy() {
    // A click that lands while the popup is closing must not start a payment.
    if (IsHiding)
        return;
    Billing::Instance().TryMakePurchase(PremiumCurrencyPackDefinition::GetMonthlyCardDefinition(),
                                        [self = Ref<UIPanel_MonthlyCard>(this)](const Billing::Pack&) {
                                            // The purchase can finish long after this call
                                            // returns, when the popup may no longer exist.
                                            if (self)
                                                self->RefreshMonthlyCardSpecialInfo();
                                        });
}

// --- One row of the collection popup ---

void UI_CollectedGems_Item::Describe(Fields& fields) {
    fields.Add("label_cardName", label_cardName);
    fields.Add("label_tip1", label_tip1);
    fields.Add("label_tip2", label_tip2);
    fields.Add("label_GemsCount", label_GemsCount);
    fields.Add("drawnObjectContainer", drawnObjectContainer);
    fields.Add("collectedBtnGO", collectedBtnGO);
    fields.Add("buyBtnGO", buyBtnGO);
    fields.Add("collectedBtn_LabelGO", collectedBtn_LabelGO);
    fields.Add("collectedBtn_CheckIconGO", collectedBtn_CheckIconGO);
    // The row subscribes to neither button in code; its click methods are exposed under these
    // names instead.
    fields.Handler("OnClickBuyBtn", this, &UI_CollectedGems_Item::OnClickBuyBtn);
    fields.Handler("OnClickCollectedBtn", this, &UI_CollectedGems_Item::OnClickCollectedBtn);
}

// isBuy means that the card is owned, not that it is for sale: it swaps the buy button for the
// collect button. isCollectedToday then swaps that button's label for a check mark. The last
// argument is ignored, so a loading row looks like a card that is not owned, with whatever texts
// the caller passes.
void UI_CollectedGems_Item::SetCardInfo(Wording cardName, Wording tip1, Wording tip2, bool isBuy, bool isCollectedToday,
                                        int count, Action buyCB, Action collectedCB, bool /*loading*/) {
    hud::Write(label_cardName, std::move(cardName));
    hud::Write(label_tip1, std::move(tip1));
    hud::Write(label_tip2, std::move(tip2));
    if (drawnObjectContainer) {
        if (const auto icon = drawnObjectContainer->GetComponent<engine::Image>())
            icon->SetPicture("ui/icon_gem");
    }
    // A count below 1 is left blank: 0 writes an empty text, 90 writes "x90".
    hud::Write(label_GemsCount, count < 1 ? std::string() : "x" + std::to_string(count));
    Show(buyBtnGO, !isBuy);
    Show(collectedBtnGO, isBuy);
    Show(collectedBtn_LabelGO, !isCollectedToday);
    Show(collectedBtn_CheckIconGO, isCollectedToday);
    buyAction = std::move(buyCB);
    collectedAction = std::move(collectedCB);
}

const std::string& UI_CollectedGems_Item::CountText() const {
    // The method returns a reference, so the fallback for an unset label has to outlive the call.
    static const std::string none;
    return label_GemsCount ? label_GemsCount->GetText() : none;
}

void UI_CollectedGems_Item::OnClickBuyBtn() {
    // A row that has not been given its callbacks yet ignores the click.
    if (buyAction)
        buyAction();
}

void UI_CollectedGems_Item::OnClickCollectedBtn() {
    if (collectedAction)
        collectedAction();
}

// --- The collection popup ---

void UIPanel_CollectedGems::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("txt_Title", txt_Title);
    fields.Add("btn_Close", btn_Close);
    fields.Add("collectedGems_Items", collectedGems_Items);
}

void UIPanel_CollectedGems::OnInitUI() {
    UIPanelBase::OnInitUI();
    if (btn_Close)
        btn_Close->Clicked.Subscribe(this, &UIPanel_CollectedGems::HideSelf);
}

Routine UIPanel_CollectedGems::OnShowUI() {
    // The order matters. The lifetime rows are put into their loading state, the monthly row is
    // filled, and then RefreshPremiumCard overwrites the loading rows if the card data is
    // complete. Resetting later would wipe out what it has drawn.
    ResetPremiumShopCardUIToLoading();
    OnShowBegin();
    RefreshPremiumCard();
    co_await UIPanelBase::OnShowUI();
}

void UIPanel_CollectedGems::OnShowBegin() {
    RefreshMonthlyCard();
}

void UIPanel_CollectedGems::RefreshMonthlyCard() {
    hud::WriteTerm(txt_Title, "SceneUI/PremiumShop/MonthlyCardTitle");
    const auto row = PremiumCurrencyPackDefinition::GetMonthlyCardDefinition();
    // The monthly card has the third row, index 2, so with fewer than three rows there is no place
    // for it. The title has been written by then in either case.
    if (!row || collectedGems_Items.size() < 3 || !collectedGems_Items[2])
        return;
    const Shared<DailyPass> card = DailyPass::Instance();
    // No card counts as not collected, and the test keeps a null card from being read.
    const bool collectedToday = card && card->CollectedToday();
    // The count is captured now, while the words are looked up inside the lambda. With 12 days
    // collected the text is the label followed by "12 days/30 days", where days is the localized
    // word. The 30 is fixed here and does not come from the catalogue row.
    Wording tip1 = card ? Wording::Made([collected = card->DaysCollected()] {
        const std::string days = L::Get("Script/Days");
        return engine::Format("{0} {1} {2}/30 {3}", L::Get("Dialogs/DailyPassCollect_Num"), collected, days, days);
    })
                        : Wording::Term("UI/Btn/BuyGem");
    // Without a card the count is 0, which SetCardInfo shows as blank.
    collectedGems_Items[2]->SetCardInfo(
        Wording::Term("SceneUI/PremiumShop/MonthlyCardTitle"), std::move(tip1), ComeBackOrCollect(collectedToday),
        static_cast<bool>(card), collectedToday, card ? card->GemsPerDay() : 0,
        [row] {
            // A subscription row has its own confirmation; for another kind of row the premium
            // shop opens.
            if (row->IsSubscription()) {
                if (const auto handler = InLevel_UIEventHandler::Instance())
                    handler->ShowDailyPassConfirmation(row);
            } else {
                PremiumShopSystem::Instance().ShowPanel("default");
            }
        },
        [self = Ref<UIPanel_CollectedGems>(this)] {
            // The card is fetched again at the click, as today's gems may have been claimed since
            // the row was drawn.
            if (const Shared<DailyPass> owned = DailyPass::Instance(); owned && owned->CollectedToday()) {
                RedToast(ClaimedText());
                return;
            }
            DailyPass::ShowDailyGemsCollectedDialogAndTryGiveGems();
            if (self)
                self->RefreshMonthlyCard();
        },
        false);
}

void UIPanel_CollectedGems::RefreshPremiumCard() {
    PremiumShopSystem& shop = PremiumShopSystem::Instance();
    std::vector<PermanentCardData> cards = shop.PermanentCardDataList();
    // Cards are matched to rows by position. Sorting by saveID keeps a card in the same row
    // whatever order the list arrives in.
    std::ranges::sort(cards, {}, &PermanentCardData::saveID);
    // A list of unexpected length is not drawn. The rows stay as they were, which on opening is
    // the loading state.
    if (cards.empty() || static_cast<int>(cards.size()) != PremiumShopSystem::PermanentCardCount)
        return;
    for (size_t i = 0; i < cards.size(); ++i) {
        // Only rows 0 and 1 are for lifetime cards. A third card would land on index 2 and
        // overwrite the monthly row, so it is logged and skipped.
        if (i >= 2) {
            Log::Error("cardData is more than 2");
            continue;
        }
        if (i >= collectedGems_Items.size() || !collectedGems_Items[i])
            continue;
        // Copied because the collect callback captures it and runs after the vector is gone.
        const PermanentCardData card = cards[i];
        const bool collectedToday = shop.HasCollectedPermanentCardToday(card.saveID);
        // Unlike the monthly text this one has no total: 45 days reads as the label, 45 and the
        // word for days.
        Wording tip1 = card.isBuyPermanentCard ? Wording::Made([days = card.totalCollectedDays] {
            return engine::Format("{0} {1} {2}", L::Get("Dialogs/DailyPassCollect_Num"), days, L::Get("Script/Days"));
        })
                                               : Wording::Term("UI/Btn/BuyGem");
        collectedGems_Items[i]->SetCardInfo(
            Wording::Term("SceneUI/PremiumShop/LifetimeCardTitle"), std::move(tip1), ComeBackOrCollect(collectedToday),
            card.isBuyPermanentCard, collectedToday, card.gemsPerDay,
            [] {
                // Asked at the click, since the data may be loading again even though it was there
                // when the row was drawn.
                const PremiumShopSystem& system = PremiumShopSystem::Instance();
                if (system.HasLoaded_PermanentCardData() && !system.IsInLoading_PermanentCardData())
                    PremiumShopSystem::Instance().ShowPanel("default");
                else
                    RedToast(L::Get("window.accounterror.tips5"));
            },
            [self = Ref<UIPanel_CollectedGems>(this), card, collectedToday] {
                // Loading is ruled out first, then a card that is not owned, for which the click
                // does nothing. Ownership and collectedToday are the values from when the row was
                // drawn. TryGiveTodayGemsReward decides whether gems are given, and the rows are
                // redrawn only if it reports success.
                PremiumShopSystem& system = PremiumShopSystem::Instance();
                if (!system.HasLoaded_PermanentCardData() || system.IsInLoading_PermanentCardData()) {
                    RedToast(L::Get("window.accounterror.tips5"));
                } else if (!card.isBuyPermanentCard) {
                } else if (collectedToday) {
                    RedToast(ClaimedText());
                } else if (system.TryGiveTodayGemsReward(card.saveID) && self) {
                    self->RefreshPremiumCard();
                    self->RefreshMonthlyCard();
                }
            },
            false);
    }
}

// Gives the lifetime rows blank tips, no count and a buy button. Both callbacks show the same
// toast, so a click before the data has arrived neither opens the shop nor claims anything.
void UIPanel_CollectedGems::ResetPremiumShopCardUIToLoading() {
    const auto unavailable = [] { RedToast(L::Get("window.accounterror.tips5")); };
    for (size_t i = 0; i < collectedGems_Items.size(); ++i) {
        // The monthly row needs no loading state, because RefreshMonthlyCard fills it straight
        // from DailyPass.
        if (i == 2 || !collectedGems_Items[i])
            continue;
        const bool last = i + 1 == collectedGems_Items.size();
        collectedGems_Items[i]->SetCardInfo(
            Wording::Term(last ? "SceneUI/PremiumShop/MonthlyCardTitle" : "SceneUI/PremiumShop/LifetimeCardTitle"), "",
            "", false, false, 0, unavailable, unavailable, true);
    }
}

// --- The camp's fountain ---

void Component_MonthlyCardGems::Describe(Fields& fields) {
    fields.Add("m_receiveRender", m_receiveRender);
    fields.Add("m_unRender", m_unRender);
    fields.Add("m_receiveParticle", m_receiveParticle);
    fields.Add("m_LightParticle", m_LightParticle);
}

// Finds the fountain that is on show. Dead references are erased from s_made first, because the
// loop dereferences each entry. Templates and inactive objects are passed over, and null means
// that no fountain is visible.
Ref<Component_MonthlyCardGems> Component_MonthlyCardGems::Shown() {
    std::erase_if(s_made, [](const Ref<Component_MonthlyCardGems>& fountain) { return !fountain; });
    for (const Ref<Component_MonthlyCardGems>& fountain : s_made) {
        if (fountain->Object()->IsActiveInHierarchy() && !fountain->Object()->IsTemplate())
            return fountain;
    }
    return nullptr;
}

// Passes on the two parts that UpdateMonthlyGemsInCampFountain keeps hidden while m_isPurchase is
// false. Once it is true they are on show already, so nothing is added.
void Component_MonthlyCardGems::FlowingLookWhileDry(pictures_ahead::Rows& rows) {
    const Ref<Component_MonthlyCardGems> fountain = Shown();
    if (!fountain || fountain->m_isPurchase)
        return;
    for (const Ref<SceneObject>& part : {fountain->m_receiveRender, fountain->m_receiveParticle}) {
        if (part)
            rows.Under(*part);
    }
}

// Makes the instance known in two places: in s_made, where Shown looks for it, and in the HUD's
// spot manager if there is one. The manager holds a single fountain, so the one created last takes
// the place.
void Component_MonthlyCardGems::OnCreated() {
    s_made.emplace_back(this);
    if (const auto spots = HUDButtonSpotManager::Instance())
        spots->DailyGemsInCampFountain = Ref<Component_MonthlyCardGems>(this);
}

void Component_MonthlyCardGems::OnStarted() {
    UpdateMonthlyGemsInCampFountain(false);
}

// Two separate flags drive the look. m_isPurchase picks the flowing or the dry render and the
// matching particles, while m_receive controls the light alone. With forceHide both are false
// whatever the manager would say, which leaves the dry render showing.
void Component_MonthlyCardGems::UpdateMonthlyGemsInCampFountain(bool forceHide) {
    m_isPurchase = !forceHide && HUDButtonSpotManager::DailyGemsPurchaseInTime();
    m_receive = !forceHide && HUDButtonSpotManager::DailyGemsWantsToShow();
    Show(m_receiveRender, m_isPurchase);
    Show(m_unRender, !m_isPurchase);
    StartParticles(m_receiveParticle, m_isPurchase);
    StartParticles(m_LightParticle, m_receive);
}

void Component_MonthlyCardGems::Touch_Gems() {
    // The data object opens the popup: its constructor names the panel and the layer.
    UISystem::Instance().ShowUI(MakeShared<UIPanelData_CollectedGems>(true));
}
