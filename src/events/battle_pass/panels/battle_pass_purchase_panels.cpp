/*
 * Runs the panels that sell the battle pass, its missed rewards and its steps. A panel finds its
 * pack, shows a placeholder until the store's price arrives by callback, and hands a tap to
 * `Billing`. For the passes, the last chance and the store's own pack of steps, the goods come
 * from the delivery rows, and the panel's callback only redraws or closes. The credit shop itself
 * gives the steps bought with gems or with another pack. Since a panel can stay open across the
 * month's end, ownership and season are asked of `BattlePassActivity` at the moment of use.
 */
#include "events/battle_pass/panels/battle_pass_purchase_panels.h"

#include "core/globals/gift_reward.h"
#include "economy/billing/billing.h"
#include "economy/billing/premium_currency_pack_definition.h"
#include "economy/currencies.h"
#include "economy/rewards/reward_item.h"
#include "engine/async/frame_budget.h"
#include "engine/scene/templates.h"
#include "engine/values/format.h"
#include "engine/values/numbers.h"
#include "events/battle_pass/battle_pass_activity.h"
#include "events/battle_pass/battle_pass_system.h"
#include "events/battle_pass/competition_season.h"
#include "events/battle_pass/panels/battle_pass_widgets.h"
#include "events/battle_pass/panels/ui_panel_battle_pass.h"
#include "fx/components/component_overlay_drawn_object_icon.h"
#include "garden/objects/drawn_object.h"
#include "platform/config/config_service.h"
#include "services/save/qz_save_load.h"
#include "settings/text/localization_components.h"
#include "ui/framework/toast.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/common_ui_system.h"
#include "ui/hud/hud_parts.h"

using hud::Show, hud::Write;

REGISTER_COMPONENT(UIPanel_BattlePassPurchase);
REGISTER_COMPONENT(UIPanel_PremiumBattlePass);
REGISTER_COMPONENT(UIPanel_BattlePassEndBuy);
REGISTER_COMPONENT(UIPanel_BattlePassCreditShop);

namespace {

// Stands in the price's place until the store answers, and stays if it never does.
constexpr auto kPriceUnknown = "???";
constexpr auto kEndBuyWords = "OtherSystem/GoldPass/Endsdescribe";
// The lower offer of the premium panel sells only while the season has five full days or more left.
constexpr int kLastSellingSeconds = 431999;
// The rewards of a last chance are laid out this many a frame while its panel is still unseen. A month can end with
// some fifty levels not reached, each a row with its object's icon: all of them in one frame took some eleven million
// instructions, eight milliseconds on a busy machine, where this many take under two million.
constexpr int kEndBuyRowsAFrame = 13;

// True for either grade, as the premium pass includes the gold one; a buyer of one is therefore
// not sold the other.
bool GoldPassBought() {
    return BattlePassActivity::Instance().m_isPayGoldPass;
}

// A season that is over has no gold pass left to buy.
bool SeasonOver() {
    return BattlePassActivity::Instance().SeasonOver();
}

// Writes the store's price of `pack` to `label` once it is known, if the label is still there.
void AskPrice(const Shared<PremiumCurrencyPackDefinition>& pack, const Ref<engine::Text>& label) {
    // A pack missing from the definitions leaves the label with whatever the caller wrote before.
    if (!pack)
        return;
    Billing::AddToPriceInfoWaitSearchList(
        pack->PayID(),
        [label](const Qelm::Purchase::BillingPriceInfo& info) {
            // The answer can come long after the question, when the panel and its label may be
            // gone.
            if (label)
                Write(label, info.Price);
        },
        true);
}

Ref<UIPanel_BattlePass> OpenPassPanel() {
    return UISystem::Instance().TryGetUI<UIPanel_BattlePass>(UIPanel_BattlePass::kName);
}

} // namespace

// --- The gold pass in two grades ---

void UIPanel_BattlePassPurchase::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("activeGoldPassBtn", activeGoldPassBtn);
    fields.Add("activeGoldBtnLabel", activeGoldBtnLabel);
    fields.Add("uiEffect_activeGoldBtn", uiEffect_activeGoldBtn);
    fields.Add("activeWhiteGoldPassBtn", activeWhiteGoldPassBtn);
    fields.Add("activeWhiteGoldBtnLabel", activeWhiteGoldBtnLabel);
    fields.Add("uiEffect_activeWhiteGoldBtn", uiEffect_activeWhiteGoldBtn);
    fields.Add("goldPassPurchaseTitleText", goldPassPurchaseTitleText);
    fields.Add("maxEnergyLabelText", maxEnergyLabelText);
    fields.Add("goldPassNameText", goldPassNameText);
    fields.Add("whiteGoldPassDescText", whiteGoldPassDescText);
    fields.Add("closeBtn", closeBtn);
    fields.Add("monsterContainer", monsterContainer);
}

// The two buy buttons are used without a test, so the panel's template has to supply them; only
// the close button may be missing.
void UIPanel_BattlePassPurchase::OnInitUI() {
    UIPanelBase::OnInitUI();
    hud::WriteTerm(goldPassPurchaseTitleText, "Title/GoldBattlePassPurchase");
    hud::WriteTerm(maxEnergyLabelText, "Label/MaxLife");
    hud::WriteTerm(goldPassNameText, "Name/GoldBattlePass");
    hud::WriteTerm(whiteGoldPassDescText, "Tip/WhiteGoldBattlePass");
    hud::WriteTerm(activeGoldBtnLabel, "Btn/ActiveBattpePass");
    hud::WriteTerm(activeWhiteGoldBtnLabel, "Btn/ActiveBattpePass");
    activeGoldPassBtn->Clicked.Subscribe(this, &UIPanel_BattlePassPurchase::ClickActiveGoldPassBtn);
    activeWhiteGoldPassBtn->Clicked.Subscribe(this, &UIPanel_BattlePassPurchase::ClickActiveWhiteGoldPass);
    if (closeBtn)
        closeBtn->Clicked.Subscribe(this, &UIPanel_BattlePassPurchase::HideSelf);
}

Routine UIPanel_BattlePassPurchase::OnShowUI() {
    co_await UIPanelBase::OnShowUI();
    // The contents are filled a moment after the panel has appeared, so creating the creature's
    // icon does not compete with its opening.
    co_await WaitSeconds(0.2f, _token);
    co_await RefreshUI();
}

// Open across the month's end, or opened after it, the panel has nothing left to sell and goes.
void UIPanel_BattlePassPurchase::Update() {
    // A buyer's panel stays open and shows the passes as active. The test of IsHiding keeps the
    // close from being asked for again each frame while it is under way.
    if (!IsHiding && !GoldPassBought() && SeasonOver())
        HideSelf();
}

Task<> UIPanel_BattlePassPurchase::RefreshUI() {
    // The buttons come before the awaited icon, so prices are asked for without waiting for the
    // creature to load.
    SetActiveGoldPassInfo(GoldPassBought());
    co_await DrawnObject::CreateIcon_ForUIAsync(BattlePassSystem::Instance().GetPreviewMonsterPrefab(),
                                                monsterContainer, false);
}

// Also runs after a purchase, when it replaces both prices with the word for an active pass and
// turns off the effects that draw the eye to the buttons.
void UIPanel_BattlePassPurchase::SetActiveGoldPassInfo(bool isBuy) {
    Show(uiEffect_activeGoldBtn, !isBuy);
    Show(uiEffect_activeWhiteGoldBtn, !isBuy);
    if (isBuy) {
        hud::WriteTerm(activeGoldBtnLabel, "UI/Btn/Active");
        hud::WriteTerm(activeWhiteGoldBtnLabel, "UI/Btn/Active");
        return;
    }
    // The placeholders are written before the prices are asked for; the other way round they would
    // wipe out an answer that came at once.
    Write(activeGoldBtnLabel, kPriceUnknown);
    Write(activeWhiteGoldBtnLabel, kPriceUnknown);
    AskPrice(PremiumCurrencyPackDefinition::GetBattlePassDefinition(), activeGoldBtnLabel);
    AskPrice(PremiumCurrencyPackDefinition::GetBattlePassPremiumDefinition(), activeWhiteGoldBtnLabel);
}

void UIPanel_BattlePassPurchase::ClickActiveGoldPassBtn() {
    const auto pack = PremiumCurrencyPackDefinition::GetBattlePassDefinition();
    // The purchase has its own tests because `Update` closes the panel only on its next run: a tap
    // may come before that, or while the closing is under way.
    if (GoldPassBought() || !pack || IsHiding || SeasonOver())
        return;
    // The callback gives nothing: `BuyPass` adds the pass on delivery, also when this panel is
    // gone. Here the buttons only change to their active state.
    Billing::Instance().TryMakePurchase(pack, Guard(this, [this](const Billing::Pack&) { RefreshUI(); }));
}

void UIPanel_BattlePassPurchase::ClickActiveWhiteGoldPass() {
    const auto pack = PremiumCurrencyPackDefinition::GetBattlePassPremiumDefinition();
    if (GoldPassBought() || !pack || IsHiding || SeasonOver())
        return;
    Billing::Instance().TryMakePurchase(pack, Guard(this, [this](const Billing::Pack&) {
                                            RefreshUI();
                                            // The pass panel may lie open beneath, with its gold
                                            // rewards still drawn as locked.
                                            if (const auto passPanel = OpenPassPanel())
                                                passPanel->RefreshUI();
                                        }));
}

// --- The plainer offer ---

void UIPanel_PremiumBattlePass::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("btn_Close", btn_Close);
    fields.Add("btn_Top_Buy", btn_Top_Buy);
    fields.Add("lbl_Top_Buy", lbl_Top_Buy);
    fields.Add("drawnObjectIcon_Top1", drawnObjectIcon_Top1);
    fields.Add("btn_Bottom_Buy", btn_Bottom_Buy);
    fields.Add("lbl_Bottom_Buy", lbl_Bottom_Buy);
    fields.Add("drawnObjectIcon_Bottom1", drawnObjectIcon_Bottom1);
}

void UIPanel_PremiumBattlePass::OnInitUI() {
    UIPanelBase::OnInitUI();
    btn_Close->Clicked.Subscribe(this, &UIPanel_PremiumBattlePass::HideSelf);
    btn_Top_Buy->Clicked.Subscribe(this, &UIPanel_PremiumBattlePass::OnBtnPremiumBattlePassClicked);
    btn_Bottom_Buy->Clicked.Subscribe(this, &UIPanel_PremiumBattlePass::OnBtnNormalBattlePassClicked);
}

Routine UIPanel_PremiumBattlePass::OnShowUI() {
    // Filled before the base class shows it, so the panel does not appear with the last visit's
    // contents.
    OnRefresh();
    co_await UIPanelBase::OnShowUI();
}

Routine UIPanel_PremiumBattlePass::OnHideUI() {
    co_await UIPanelBase::OnHideUI();
    // Destroyed only after the hiding has finished; sooner, the icons would vanish from a panel
    // still in view.
    DestroyIcons();
}

// The button state is set before the price is asked for, so the placeholder cannot overwrite the
// answer. A buyer needs no price, and none is requested.
void UIPanel_PremiumBattlePass::OnRefresh() {
    RefreshPremiumGoldPass();
    RefreshBtnState();
    if (!GoldPassBought()) {
        if (const auto pack = PremiumCurrencyPackDefinition::GetBattlePassDefinition())
            Billing::AddToPriceInfoWaitSearchList(
                pack->PayID(), Bind(this, &UIPanel_PremiumBattlePass::MarketPaymentCB_BottomPass), false);
    }
    // `AskPrice` passes true with its request, while the one above passes false; the waiting list
    // is searched here by a call of its own.
    Billing::SearchPriceInfoWaitListAsync();
}

// Clearing each reference makes a second call harmless, which is needed because both a refresh and
// the closing come through here.
void UIPanel_PremiumBattlePass::DestroyIcons() {
    for (Ref<DrawnObject>* icon : {&top_Icon1, &bottom_Icon1}) {
        if (*icon)
            (*icon)->DestroyDrawnObject_UI_Icon();
        *icon = nullptr;
    }
}

void UIPanel_PremiumBattlePass::RefreshPremiumGoldPass() {
    // The old icons go first, or each refresh would put new ones on top of them. This also holds
    // when there are no gold rewards and the method ends early.
    DestroyIcons();
    const std::vector<Shared<RewardItem>> golds = BattlePassActivity::Instance().GetRewardPays();
    if (golds.empty())
        return;
    // The upper offer pictures the last gold reward and the lower one the first; with a single
    // reward both show the same.
    top_Icon1 = DrawnObject::CreateIcon_ForUI(golds.back()->PrefabName(), drawnObjectIcon_Top1, false);
    bottom_Icon1 = DrawnObject::CreateIcon_ForUI(golds.front()->PrefabName(), drawnObjectIcon_Bottom1, false);
}

void UIPanel_PremiumBattlePass::RefreshBtnState() {
    const bool bought = GoldPassBought();
    for (const Ref<engine::Button>& button : {btn_Top_Buy, btn_Bottom_Buy}) {
        if (!button)
            continue;
        // For a buyer the hit areas of both buttons are turned off, and turned on again if a later
        // month's pass is not bought yet.
        if (const auto area = button->Object()->GetComponent<engine::HitArea>())
            area->SetEnabled(!bought);
    }
    // Ownership comes before the price. A price already received is left alone, so a refresh does
    // not turn it back into the placeholder.
    if (bought)
        hud::WriteTerm(lbl_Bottom_Buy, "UI/Btn/Active");
    else if (!isGetPrice_Bottom)
        Write(lbl_Bottom_Buy, kPriceUnknown);
    // In the season's last five days the lower offer sells nothing, and reads so: it is grey, as the upper one is.
    if (btn_Bottom_Buy)
        btn_Bottom_Buy->interactable = bought || !SalesClosed();
}

bool UIPanel_PremiumBattlePass::SalesClosed() {
    // Five days are 5 x 86400 = 432000 seconds. With exactly that many left the offer still sells;
    // at 431999, one second later, it is closed, and stays so past the season's end, when the
    // number is zero or negative.
    return CompetitionSeason::Instance().SecondsLeft() <= kLastSellingSeconds;
}

void UIPanel_PremiumBattlePass::MarketPaymentCB_BottomPass(const Qelm::Purchase::BillingPriceInfo& info) {
    const auto pack = PremiumCurrencyPackDefinition::GetBattlePassDefinition();
    // Only the gold pass's price belongs on this label, so an answer for another pay id is
    // dropped.
    if (!pack || info.PayId() != pack->PayID())
        return;
    Write(lbl_Bottom_Buy, info.Price);
    // Tells later refreshes that the label holds a real price.
    isGetPrice_Bottom = true;
}

// Its upper offer sells nothing.
void UIPanel_PremiumBattlePass::MarketPaymentCB_TopPass(const Qelm::Purchase::BillingPriceInfo&) {}
void UIPanel_PremiumBattlePass::OnBtnPremiumBattlePassClicked() {}

void UIPanel_PremiumBattlePass::OnBtnNormalBattlePassClicked() {
    // Asked before the closing of sales, so a buyer is told that the pass is already paid for even
    // in the last five days.
    if (GoldPassBought()) {
        Toast::Instance().ShowTip("TaskResult/AlreadyPay", InfoTextColorID::Blue, TextTypeID::LocKey);
        return;
    }
    if (SalesClosed()) {
        RefreshBtnState(); // the five days began while the panel was open
        // Nothing is bought on this tap; the player sees the button turn grey instead.
        return;
    }
    if (const auto pack = PremiumCurrencyPackDefinition::GetBattlePassDefinition())
        Billing::Instance().TryMakePurchase(pack);
}

// --- The last chance ---

void UIPanel_BattlePassEndBuy::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("content", content);
    fields.Add("itemPrefab", itemPrefab);
    fields.Add("btn_Buy", btn_Buy);
    fields.Add("tmp_Buy", tmp_Buy);
    fields.Add("btn_close", btn_close);
    fields.Add("tmp_desc", tmp_desc);
}

void UIPanel_BattlePassEndBuy::OnInitUI() {
    UIPanelBase::OnInitUI();
    btn_close->Clicked.Subscribe(this, &UIPanel_BattlePassEndBuy::HideSelf);
    btn_Buy->Clicked.Subscribe(this, &UIPanel_BattlePassEndBuy::BuyItem);
}

// Builds the last chance as a pack of its own: it holds the rewards the player missed but carries
// the gold pass's pay id and cost, so it sells at the gold pass's price. Null when that pass has
// no pack or nothing was missed, and the panel then closes itself.
Shared<PremiumCurrencyPackDefinition> UIPanel_BattlePassEndBuy::MakeOffer() {
    std::vector<Shared<RewardItem>> rewards;
    const auto pass = PremiumCurrencyPackDefinition::GetBattlePassDefinition();
    if (!pass || !BattlePassActivity::Instance().TryGetLastBuyItems(rewards) || rewards.empty())
        return nullptr;
    // Each reward as many as its level would have given.
    std::vector<GiftReward> gifts;
    for (const Shared<RewardItem>& reward : rewards)
        gifts.push_back({reward->PrefabName(), reward->Num()});
    // Registered under `kSaveID`, by which the delivery recognizes the last chance. The gold
    // pass's pay id alone would not tell the two apart.
    return PremiumCurrencyPackDefinition::Register(kSaveID, std::to_string(pass->PayID()), gifts, 0, pass->Cost);
}

Routine UIPanel_BattlePassEndBuy::OnShowUI() {
    // The sentence contains the price, so it is written whole now with the placeholder and once
    // more when the price arrives.
    Write(tmp_desc, Wording::Format(kEndBuyWords, std::string(kPriceUnknown)));
    // Has to come before `RefreshUI`, which takes a missing offer as the sign to close.
    premiumCurrencyPackDefinition = MakeOffer();
    // Awaited before the base class shows the panel, so the rows are laid out out of sight.
    co_await RefreshUI();
    // Still tested, because `RefreshUI` returns here normally even after it has closed the panel
    // for want of an offer.
    if (premiumCurrencyPackDefinition) {
        Billing::AddToPriceInfoWaitSearchList(premiumCurrencyPackDefinition->PayID(),
                                              Guard(this,
                                                    [this](const Qelm::Purchase::BillingPriceInfo& info) {
                                                        Write(tmp_Buy, info.Price);
                                                        Write(tmp_desc, Wording::Format(kEndBuyWords, info.Price));
                                                    }),
                                              true);
    }
    co_await UIPanelBase::OnShowUI();
}

Task<> UIPanel_BattlePassEndBuy::RefreshUI() {
    std::vector<Shared<RewardItem>> rewards;
    // The rewards are asked for again and not read from the pack, so both this list and the offer
    // must hold before rows are made.
    if (!BattlePassActivity::Instance().TryGetLastBuyItems(rewards) || !premiumCurrencyPackDefinition) {
        HideSelf();
        co_return;
    }
    engine::FrameBudget budget(kEndBuyRowsAFrame, engine::CancellationToken::WhileAlive(this));
    for (const Shared<RewardItem>& reward : rewards) {
        // Waits for the next frame when this one's share is used up: at 13 a frame, 50 rows take
        // four frames, the last with 11.
        co_await budget.Spend();
        // The panel can be destroyed during such a wait, and its container with it.
        if (!content)
            co_return;
        const Ref<SceneObject> row = Instantiate(itemPrefab, content);
        row->GetComponent<UI_BattlePassEndBuy_Item>()->SetUI(reward->PrefabName(), reward->Num());
    }
}

void UIPanel_BattlePassEndBuy::BuyItem() {
    if (!premiumCurrencyPackDefinition || IsHiding)
        return;
    // Closing is all that is left to do here; `BuyLastChance` handles the delivery and may already
    // have hidden the panel.
    Billing::Instance().TryMakePurchase(premiumCurrencyPackDefinition,
                                        Guard(this, [this](const Billing::Pack&) { HideSelf(); }));
}

Routine UIPanel_BattlePassEndBuy::OnHideUI() {
    co_await UIPanelBase::OnHideUI();
    // Leaving the panel ends the old month's pass whether or not anything was bought: the offer
    // does not come back. After a purchase the delivery has already made the same call.
    BattlePassActivity::Instance().ResetDataAfterShowLast();
    // Follows the reset, so the activity panels that open next see the new state and not last
    // month's.
    if (const Ref<CommonUISystem> hud = CommonUISystem::Instance())
        hud->AutoShowActivityUI();
}

// --- The credit shop ---

void UIPanel_BattlePassCreditShop::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("titleText", titleText);
    fields.Add("descText", descText);
    fields.Add("_creditShopItems", _creditShopItems);
    fields.Add("soldOut", soldOut);
}

Routine UIPanel_BattlePassCreditShop::OnShowUI() {
    RefreshUI();
    co_await UIPanelBase::OnShowUI();
}

// After the last level the number of steps to the next is -1, which fails this test.
bool UIPanel_BattlePassCreditShop::SellsSteps() {
    return BattlePassActivity::Instance().GetNextLevelTotalTimes() >= 1;
}

// Open across the month's end, the shop has nothing left to sell and goes: steps bought then would move a season that
// is over.
void UIPanel_BattlePassCreditShop::Update() {
    if (!IsHiding && SeasonOver())
        HideSelf();
}

namespace {

// The shop's slots, or nothing when "battlepass_shop" is missing or has no list.
engine::Json ShopItems() {
    engine::Json shop;
    // The tests run from left to right: the value must be known as an object before its "items"
    // can be looked at.
    if (!ConfigService::TryGetValue("battlepass_shop", shop) || !shop.IsObject() || !shop["items"].IsArray())
        return engine::Json::Array();
    return shop["items"];
}

// Values are read as text, whatever the JSON holds.
std::string TextOf(const engine::Json& item, std::string_view key) {
    // A string is taken as it is, since dumping it would keep its quotes and "pay" would no longer
    // compare equal. A number 20 and a string "20" both end up as 20.
    return item[key].IsString() ? item.GetString(key) : item[key].Dump();
}

// Text that is not a whole number counts as 0 instead of failing, so one bad entry does not bring
// down the shop.
int NumberOf(const engine::Json& item, std::string_view key) {
    return engine::TryParseInt(TextOf(item, key)).value_or(0);
}

} // namespace

// Used by the delivery, which may run without the shop, so it reads the configuration itself. The
// first money item with this pay id decides: with "num" 20 it returns 20, and 0 when none matches.
// The count is the one configured at delivery, not the one shown at purchase.
int UIPanel_BattlePassCreditShop::StepsSoldFor(int payID) {
    const engine::Json items = ShopItems();
    for (const engine::Json& item : items.Items()) {
        if (TextOf(item, "type") == "pay" && NumberOf(item, "pay_id") == payID)
            return NumberOf(item, "num");
    }
    return 0;
}

void UIPanel_BattlePassCreditShop::RefreshUI() {
    hud::WriteTerm(titleText, "BattlePassCoinStore/Title");
    hud::WriteTerm(descText, "BattlePassCoinStore/Describe");
    // After the last level steps do nothing, so none are sold.
    const bool selling = SellsSteps();
    Show(soldOut, !selling);
    for (const Ref<UI_BattlePass_CreditShopItem>& slot : _creditShopItems) {
        // Covers each slot present, including those that the loop below gives no item.
        if (slot && slot->buyButton)
            slot->buyButton->interactable = selling;
    }
    const engine::Json items = ShopItems();
    // Ends with the shorter of the two lists: six items for four slots fill four, and two items
    // leave the last two slots as they were. An item of a type other than the two below leaves its
    // slot unchanged as well.
    for (int i = 0; i < static_cast<int>(_creditShopItems.size()) && i < items.Count(); ++i) {
        const engine::Json& item = items[i];
        const std::string type = TextOf(item, "type");
        const int num = NumberOf(item, "num");
        if (type == "pay") {
            const int payID = NumberOf(item, "pay_id");
            // A money slot gets the pay id as its last text, where a gem slot gets its price. The
            // callback copies the numbers, because the parsed items are gone once this method
            // returns.
            _creditShopItems[i]->SetItem(type, NumberOf(item, "icon_index"), std::to_string(num), std::to_string(payID),
                                         Guard(this, [this, payID, num] { BuyForMoney(payID, num); }));
        } else if (type == "gems") {
            const int price = NumberOf(item, "price");
            _creditShopItems[i]->SetItem(type, NumberOf(item, "icon_index"), std::to_string(num), std::to_string(price),
                                         Guard(this, [this, price, num] { BuyForGems(price, num); }));
        }
    }
}

void UIPanel_BattlePassCreditShop::BuyForMoney(int payID, int num) {
    const auto pack = PremiumCurrencyPackDefinition::GetPackByPayID(payID);
    // The buttons reflect the last refresh only; the last level may have been reached or the
    // season may have ended since.
    if (!pack || !SellsSteps() || SeasonOver() || IsHiding)
        return;
    // The store's own pack of steps brings them in its delivery; the shop only steps aside.
    const int steps = pack->SaveID == kStepsPack ? 0 : num;
    Billing::Instance().TryMakePurchase(
        pack, Guard(this, [this, steps](const Billing::Pack&) { AddBattlePassPoints(steps); }));
}

void UIPanel_BattlePassCreditShop::BuyForGems(int price, int num) {
    if (!SellsSteps() || SeasonOver() || IsHiding)
        return;
    // Tested while the shop is still open, so a player short of gems stays in it and gets the
    // notice.
    if (!Currencies::CanAfford(CurrencyID::Premium, price)) {
        Currencies::ShowNotEnoughPremiumCurrency();
        return;
    }
    AddBattlePassPoints(num, price);
}

// Closes the shop, then books the purchase in the callback handed to `HideUI`. With 20 steps for
// 50 gems, 50 are charged and 20 steps given; with 0 steps and no gems the shop closes and the
// pass panel is redrawn.
void UIPanel_BattlePassCreditShop::AddBattlePassPoints(int num, int gems) {
    // The lambda copies the two numbers and does not capture the panel, which may no longer exist
    // when it runs.
    UISystem::Instance().HideUI(Ref<UIBase>(this), {}, [num, gems] {
        // The gems go with the steps that they buy, in one commit; none are taken for a season that ended meanwhile.
        // Paid at the store, the steps are kept for the next season then.
        QzSaveLoad::SaveTogether([&] {
            // Repeats the tests of `BuyForGems`, since gems may have been spent or the month may
            // have ended while the shop was closing. Leaving here skips both the charge and the
            // steps.
            if (gems > 0 && (!Currencies::CanAfford(CurrencyID::Premium, gems) || SeasonOver()))
                return;
            if (gems > 0)
                Currencies::Charge(CurrencyID::Premium, gems);
            if (num > 0)
                BattlePassActivity::Instance().GiveBoughtSteps(num);
        });
        // After the commit, so that the pass panel draws the new steps; it is redrawn even when
        // the purchase was dropped.
        if (const auto passPanel = OpenPassPanel())
            passPanel->RefreshUI();
    });
}
