/*
 * Draws the small pieces of the pass: a level's card, the last card, a slot of the step shop and a
 * reward of the closing offer. They mostly hold no pass data: the owner pushes in states, counts
 * and costs, and most taps go back out through callbacks it has set. The level card is the
 * exception, as it reads BattlePassActivity for the price of skipping the current level and
 * carries that purchase through itself. Icons and store prices may arrive later than the call that
 * asks for them, so the code that receives them checks its widget again.
 */
#include "events/battle_pass/panels/battle_pass_widgets.h"

#include "economy/billing/billing.h"
#include "economy/currencies.h"
#include "engine/values/numbers.h"
#include "engine/values/strings.h"
#include "events/battle_pass/battle_pass_activity.h"
#include "fx/components/component_overlay_drawn_object_icon.h"
#include "garden/objects/drawn_object.h"
#include "services/save/qz_save_load.h"
#include "settings/text/script_localization.h"
#include "ui/dialogs/common_popups.h"
#include "ui/framework/ui_global.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/hud_parts.h"

using hud::Show, hud::Write;
using State = BattlePassRewardState;

REGISTER_COMPONENT(UI_BattlePassItem);
REGISTER_COMPONENT(UI_BattlePass_PayItem);
REGISTER_COMPONENT(UI_BattlePass_CreditShopItem);
REGISTER_COMPONENT(UI_BattlePassEndBuy_Item);

namespace {

// The gems for skipping a level on which nothing is done yet; SkipCost lowers it in step with
// progress.
constexpr float kFullSkipCost = 120;
constexpr auto kPriceUnknown = "???";

// Both reasons for a lock look the same on the cards; nothing here tells the player which one
// applies.
bool Locked(State state) {
    return state == State::InsufficientLevel || state == State::VipLock;
}

} // namespace

// --- A level's card ---

void UI_BattlePassItem::Describe(Fields& fields) {
    fields.Add("rectTran", rectTran);
    fields.Add("icon_ClaimUp", icon_ClaimUp);
    fields.Add("icon_ClaimDown", icon_ClaimDown);
    fields.Add("upIconContainer", upIconContainer);
    fields.Add("downIconContainer", downIconContainer);
    fields.Add("up_rewardNum", up_rewardNum);
    fields.Add("down_rewardNum", down_rewardNum);
    fields.Add("up_checkmark", up_checkmark);
    fields.Add("down_checkmark", down_checkmark);
    fields.Add("up_Lockmark", up_Lockmark);
    fields.Add("down_Lockmark", down_Lockmark);
    fields.Add("up_particle", up_particle);
    fields.Add("down_particle", down_particle);
    fields.Add("rightText", rightText);
    fields.Add("buyBtnContainer", buyBtnContainer);
    fields.Add("btn_buy", btn_buy);
    fields.Add("lbl_BuyCost", lbl_BuyCost);
    fields.Handler("ClickUpBtn", this, &UI_BattlePassItem::ClickUpBtn);
    fields.Handler("ClickDownBtn", this, &UI_BattlePassItem::ClickDownBtn);
    fields.Handler("ClickSkipBtn", this, &UI_BattlePassItem::ClickSkipBtn);
}

// Starts a card with its counts visible and its particles off; SetRewardState later turns on those
// that a ready reward needs.
void UI_BattlePassItem::InitPanel() {
    Show(up_rewardNum, true);
    Show(down_rewardNum, true);
    Show(up_particle, false);
    Show(down_particle, false);
}

// Besides the label, this sets the level that ClickSkipBtn checks: while rightLevel is -1 the skip
// is refused.
void UI_BattlePassItem::SetCardItemLevelInfo(int level) {
    rightLevel = level;
    Write(rightText, std::to_string(level));
}

void UI_BattlePassItem::SetCardItemState(int level, bool isTask, bool /*isFinished*/) {
    rightLevel = level;
    SetTask(level, isTask);
}

// The price is the share still to do: with 3 of 8 done it is 0.625 * 120 = 75 gems, and with 13 of
// 16 done 22.5 becomes 22. The caller must first make sure that at least one step is needed, since
// a total of zero would divide by zero.
int UI_BattlePassItem::SkipCost() {
    const BattlePassActivity& pass = BattlePassActivity::Instance();
    const float done = static_cast<float>(pass.GetNextLevelDoneTimes());
    const float needed = static_cast<float>(pass.GetNextLevelTotalTimes());
    // In single precision, then to the nearest whole gem with halves to the even one.
    const float cost = (1.0f - done / needed) * kFullSkipCost;
    return engine::RoundToInt(cost);
}

void UI_BattlePassItem::SetTask(int /*level*/, bool showTask) {
    // The order of the conditions below matters, as the total is checked before SkipCost divides
    // by it. The cost can also round to nothing just before the end: 299 of 300 done leaves 0.4
    // gems, which becomes 0, and no skip is offered.
    const BattlePassActivity& pass = BattlePassActivity::Instance();
    // A season that is over sells no skip.
    const bool offered =
        showTask && pass.m_isPayGoldPass && pass.GetNextLevelTotalTimes() >= 1 && SkipCost() > 0 && !pass.SeasonOver();
    Show(buyBtnContainer, offered);
    if (offered)
        Write(lbl_BuyCost, std::to_string(SkipCost()));
}

void UI_BattlePassItem::SetRewardCount(const std::string& up, const std::string& down) {
    Write(up_rewardNum, up);
    Write(down_rewardNum, down);
}

// Up is the gold reward and down the free one. With gold at VipLock and free at Ready, the gold
// side shows its lock and its claim highlight but no particles, while the free side shows both
// highlight and particles.
void UI_BattlePassItem::SetRewardState(State up, State down) {
    Show(up_checkmark, up == State::AlreadyOpened);
    Show(up_Lockmark, Locked(up));
    Show(up_particle, up == State::Ready);
    // A locked gold reward beside a free one that is or was ready still glows, to show what the pass would give.
    Show(icon_ClaimUp, up == State::Ready || (Locked(up) && (down == State::Ready || down == State::AlreadyOpened)));

    Show(down_checkmark, down == State::AlreadyOpened);
    Show(down_Lockmark, Locked(down));
    Show(down_particle, down == State::Ready);
    // Unlike the gold side, a locked free reward is never highlighted.
    Show(icon_ClaimDown, down == State::Ready);
}

// The owner decides what a tap does; with no callback set, nothing happens.
void UI_BattlePassItem::ClickUpBtn() {
    if (upBtnCallBack)
        upBtnCallBack();
}

void UI_BattlePassItem::ClickDownBtn() {
    if (downBtnCallBack)
        downBtnCallBack();
}

void UI_BattlePassItem::ClickSkipBtn() {
    if (rightLevel == -1) {
        Log::Error("rightLevel error! {}", rightLevel);
        return;
    }
    // Checked again at the tap, because the button may have been drawn before the season ended.
    // The total is also what SkipCost needs to be at least 1.
    if (BattlePassActivity::Instance().GetNextLevelTotalTimes() < 1 || BattlePassActivity::Instance().SeasonOver())
        return;
    // Worked out once, so the amount checked, the one in the question and the one charged are the
    // same.
    const int cost = SkipCost();
    if (cost < 1) {
        Log::Error("skipCost is zero");
        return;
    }
    if (!Currencies::CanAffordOrTip(CurrencyID::Premium, cost))
        return;
    // Holds the cost by value and not the card, since the answer comes after this method has
    // returned and the card may be gone or show another level by then.
    const auto confirmed = [cost] {
        // Confirmed once the month ran out under the question, it buys nothing and costs nothing.
        if (BattlePassActivity::Instance().SeasonOver())
            return;
        // The skip and its charge belong in the same SaveTogether block; keep both inside when
        // changing either.
        QzSaveLoad::SaveTogether([cost] {
            BattlePassSystem::Instance().SkipCurrentLevel();
            Currencies::Charge(CurrencyID::Premium, cost, "battlePassSkipTask");
        });
    };
    UISystem::Instance().ShowUI(MakeShared<UIPanelData_CommonPopupSmall>(
        Wording::Term("Script/Dialog_ConfirmPurchase_Header"), Wording::Term("OtherSystem/BattlePass/SubPanelTitle"),
        UIBtnType::Green, std::to_string(cost), confirmed, UIAction(), UIShowLayer::Popup, false, true,
        CurrencyID::Premium));
}

// --- The last card ---

void UI_BattlePass_PayItem::Describe(Fields& fields) {
    fields.Add("downBuyBtn", downBuyBtn);
    fields.Add("upBuyBtn", upBuyBtn);
    fields.Add("downIconContainer", downIconContainer);
    fields.Add("upIconContainer", upIconContainer);
    fields.Add("leftTopLabel", leftTopLabel);
    fields.Add("leftDescLabel", leftDescLabel);
    fields.Add("RightTopLabel", RightTopLabel);
    fields.Add("RightDescLabel", RightDescLabel);
    fields.Add("down_checkmark", down_checkmark);
    fields.Add("up_checkmark", up_checkmark);
    fields.Add("down_Lockmark", down_Lockmark);
    fields.Add("up_Lockmark", up_Lockmark);
    fields.Add("down_rewardNum", down_rewardNum);
    fields.Add("up_rewardNum", up_rewardNum);
    fields.Add("down_PayCostLabel", down_PayCostLabel);
    fields.Add("up_PayCostLabel", up_PayCostLabel);
    fields.Add("down_CurrencyGO", down_CurrencyGO);
    fields.Add("up_CurrencyGO", up_CurrencyGO);
    fields.Add("down_CurrencyDrawnObjectIcon", down_CurrencyDrawnObjectIcon);
    fields.Add("up_CurrencyDrawnObjectIcon", up_CurrencyDrawnObjectIcon);
    fields.Add("down_CurrencyCostLabel", down_CurrencyCostLabel);
    fields.Add("up_CurrencyCostLabel", up_CurrencyCostLabel);
    fields.Handler("ClickUpItemBtn", this, &UI_BattlePass_PayItem::ClickUpItemBtn);
    fields.Handler("ClickDownItemBtn", this, &UI_BattlePass_PayItem::ClickDownItemBtn);
    fields.Handler("ClickUpBuyBtn", this, &UI_BattlePass_PayItem::ClickUpBuyBtn);
    fields.Handler("ClickDownBuyBtn", this, &UI_BattlePass_PayItem::ClickDownBuyBtn);
}

// Up and Down gather one side's widgets so that ShowState can serve both. The values are matched
// by position, so they must follow the order in which Side declares its members.
UI_BattlePass_PayItem::Side UI_BattlePass_PayItem::Up() const {
    return {upBuyBtn, up_checkmark, up_Lockmark, up_PayCostLabel, up_CurrencyGO, up_CurrencyCostLabel};
}

UI_BattlePass_PayItem::Side UI_BattlePass_PayItem::Down() const {
    return {downBuyBtn, down_checkmark, down_Lockmark, down_PayCostLabel, down_CurrencyGO, down_CurrencyCostLabel};
}

void UI_BattlePass_PayItem::ResetCardLabel() {
    // The titles go without their exclamation marks.
    const auto title = [](const Ref<engine::Text>& label, std::string term) {
        // The lookup and the removal sit together in the callable, so the mark is removed each
        // time the text is fetched. Only the full-width mark is taken out; an ASCII one would
        // stay, and the two body texts are left as they are.
        hud::WriteLocalized(
            label, [term = std::move(term)] { return engine::Replace(ScriptLocalization::Get(term), "！", ""); });
    };
    title(leftTopLabel, "OtherSystem/GoldPass/SpecialOffer/Free/Title");
    hud::WriteTerm(leftDescLabel, "OtherSystem/GoldPass/SpecialOffer/Free/Body");
    title(RightTopLabel, "OtherSystem/GoldPass/SpecialOffer/Purchase/Title");
    hud::WriteTerm(RightDescLabel, "OtherSystem/GoldPass/SpecialOffer/Purchase/Body");
}

// A store price is a single text, a gem price an icon with a number. Each branch hides the other
// form first, so a card that changes its type never shows two prices; a type that is neither
// leaves the card as it was.
void UI_BattlePass_PayItem::SetCurrencyOrPayCost_Up(BattlePassLastPayType type, const std::string& cost) {
    if (type == BattlePassLastPayType::Bill) {
        Show(up_CurrencyGO, false);
        Show(up_PayCostLabel, true);
        Write(up_PayCostLabel, cost);
    } else if (type == BattlePassLastPayType::Gems) {
        Show(up_PayCostLabel, false);
        Show(up_CurrencyGO, true);
        DrawnObject::CreateIcon_ForUI(UIGlobal::GetCurrencyPrefabByCurrencyID(CurrencyID::Premium),
                                      up_CurrencyDrawnObjectIcon, false);
        Write(up_CurrencyCostLabel, cost);
    }
}

// The cost is taken by value because this coroutine can be suspended while the icon loads, when a
// reference to the caller's string might no longer be valid.
Task<> UI_BattlePass_PayItem::SetCurrencyOrPayCost_Down(BattlePassLastPayType type, std::string cost) {
    if (type == BattlePassLastPayType::Bill) {
        Show(down_CurrencyGO, false);
        Show(down_PayCostLabel, true);
        Write(down_PayCostLabel, cost);
    } else if (type == BattlePassLastPayType::Gems) {
        Show(down_PayCostLabel, false);
        Show(down_CurrencyGO, true);
        co_await DrawnObject::CreateIcon_ForUIAsync(UIGlobal::GetCurrencyPrefabByCurrencyID(CurrencyID::Premium),
                                                    down_CurrencyDrawnObjectIcon, false);
        // Written only once the wait for the icon is over, so until then the label keeps its
        // earlier text.
        Write(down_CurrencyCostLabel, cost);
    }
}

void UI_BattlePass_PayItem::SetRewardCount(const std::string& gold, const std::string& free) {
    Write(up_rewardNum, gold);
    Write(down_rewardNum, free);
}

// A claimed reward shows the checkmark and no button. A locked one shows the lock with a button
// that cannot be pressed, and a ready one shows just the button, which can.
void UI_BattlePass_PayItem::ShowState(const Side& side, State state) {
    Show(side.checkmark, state == State::AlreadyOpened);
    Show(side.lockmark, Locked(state));
    Show(side.buyBtn, Locked(state) || state == State::Ready);
    if (side.buyBtn)
        side.buyBtn->interactable = state == State::Ready;
}

void UI_BattlePass_PayItem::SetRewardState(State gold, State free) {
    ShowState(Up(), gold);
    ShowState(Down(), free);
}

// The item and its buy button have separate callbacks on each side, so the owner can answer a tap
// on the reward differently from a claim or purchase.
void UI_BattlePass_PayItem::ClickUpItemBtn() {
    if (upItemBtnCallBack)
        upItemBtnCallBack();
}

void UI_BattlePass_PayItem::ClickDownItemBtn() {
    if (downItemBtnCallBack)
        downItemBtnCallBack();
}

void UI_BattlePass_PayItem::ClickUpBuyBtn() {
    if (upBuyBtnCallBack)
        upBuyBtnCallBack();
}

void UI_BattlePass_PayItem::ClickDownBuyBtn() {
    if (downBuyBtnCallBack)
        downBuyBtnCallBack();
}

// --- A slot of the credit shop ---

void UI_BattlePass_CreditShopItem::Describe(Fields& fields) {
    fields.Add("targetImage", targetImage);
    fields.Add("sprites", sprites);
    fields.Add("numText", numText);
    fields.Add("priceText", priceText);
    fields.Add("gemCostText", gemCostText);
    fields.Add("gemCostRoot", gemCostRoot);
    fields.Add("buyButton", buyButton);
}

// The meaning of price depends on type: for "gems" it is the amount to display, for "pay" it is
// the pay id whose price the store has to supply. With another type neither price is touched, but
// the count, the button and the picture are still set.
void UI_BattlePass_CreditShopItem::SetItem(const std::string& type, int index, const std::string& num,
                                           const std::string& price, std::function<void()> buyAction) {
    Write(numText, "x" + num);
    if (type == "gems") {
        Show(priceText, false);
        Show(gemCostRoot, true);
        Write(gemCostText, price);
    } else if (type == "pay") {
        Show(gemCostRoot, false);
        Show(priceText, true);
        // Stands in until the store answers, so that a reused slot does not show the price of its
        // former item.
        Write(priceText, kPriceUnknown);
        // A pay id that is not a number is looked up as 0.
        Billing::AddToPriceInfoWaitSearchList(
            engine::TryParseInt(price).value_or(0),
            [label = priceText](const Qelm::Purchase::BillingPriceInfo& info) {
                // The label is captured on its own rather than through the slot, and checked here
                // because it may be gone when the price arrives.
                if (label)
                    Write(label, info.Price);
            },
            true);
    }
    // One binding at a time, so that one tap makes one purchase.
    if (buyButton) {
        buyButton->Clicked.Clear();
        buyButton->Clicked.Subscribe(this, [buyAction = std::move(buyAction)] {
            if (buyAction)
                buyAction();
        });
    }
    SetIndex(index);
}

// An index outside the list is ignored and the earlier picture stays: with four sprites, 0 to 3
// are accepted and 4 is not.
void UI_BattlePass_CreditShopItem::SetIndex(int index) {
    if (index < 0 || index >= static_cast<int>(sprites.size()))
        return;
    currentIndex = index;
    UpdateImage();
}

void UI_BattlePass_CreditShopItem::UpdateImage() {
    // An empty list is caught here, as at() throws when the index is out of range.
    if (targetImage && !sprites.empty())
        targetImage->picture = sprites.at(currentIndex);
}

// --- A reward of a last chance ---

void UI_BattlePassEndBuy_Item::Describe(Fields& fields) {
    fields.Add("drawnObjectIcon", drawnObjectIcon);
    fields.Add("countLabel", countLabel);
}

// The count is written at once, while the icon follows through FillIcon, which is not waited for;
// the reward can therefore show its number before its picture.
void UI_BattlePassEndBuy_Item::SetUI(const std::string& name, int amount) {
    if (countLabel)
        countLabel->SetText(UIGlobal::GetGiftRewardShowCount(name, amount));
    FillIcon(name, amount);
}

// Takes its own copy of the name, since SetUI may have returned before the icon is ready.
Task<> UI_BattlePassEndBuy_Item::FillIcon(std::string name, int amount) {
    co_await DrawnObject::CreateIcon_ForUIAsync(UIGlobal::GetGiftRewardShowPrefabName(name), drawnObjectIcon, false);
    // Checked after the wait, because by then the icon's holder may be gone or may have ended up
    // without an object to write the amount on.
    if (drawnObjectIcon && drawnObjectIcon->HasDrawnObject())
        drawnObjectIcon->FillInfiniteText(amount);
}
