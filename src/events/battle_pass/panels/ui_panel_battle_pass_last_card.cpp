// The card after the last level of the pass: two rewards of the month for sale, the free side's and the gold side's.

#include "economy/billing/billing.h"
#include "economy/billing/premium_currency_pack_definition.h"
#include "economy/rewards/reward_item.h"
#include "engine/values/numbers.h"
#include "events/battle_pass/battle_pass_activity.h"
#include "events/battle_pass/battle_pass_config.h"
#include "events/battle_pass/battle_pass_system.h"
#include "events/battle_pass/panels/battle_pass_widgets.h"
#include "events/battle_pass/panels/ui_panel_battle_pass.h"
#include "fx/components/component_overlay_drawn_object_icon.h"
#include "garden/objects/drawn_object.h"
#include "services/config/remote_config.h"
#include "ui/framework/ui_global.h"
#include "ui/hud/hud_parts.h"

using State = BattlePassRewardState;

namespace {

// Stands where a price goes until billing answers, and stays when an offer has no pack to ask
// about.
constexpr auto kPriceUnknown = "???";

// A count below two gives an empty text, so a single item carries no number; a count of 5 gives
// "x5".
std::string CountText(const RewardItem& reward) {
    return reward.Num() < 2 ? std::string() : "x" + std::to_string(reward.Num());
}

// Returns the first match in list order, or null when the side has no offer. The pointer leads
// into the caller's vector and holds only while that vector is unchanged.
const BattlePassLastPayOffer* FirstOffer(const std::vector<BattlePassLastPayOffer>& offers, bool goldSide) {
    for (const BattlePassLastPayOffer& offer : offers) {
        if (offer.isGoldPass == goldSide)
            return &offer;
    }
    return nullptr;
}

// Buffs go to the reward window, other rewards to the window of their icon; with neither at hand
// nothing opens.
void ShowInformation(const Ref<DrawnObject>& icon, const Shared<RewardItem>& reward) {
    if (reward && reward->IsBuff())
        UIPanel_BattlePass::ShowRewardInformation(reward);
    else if (icon)
        UIGlobal::ShowDrawnObjectInfoWindow(icon);
}

} // namespace

Task<> UIPanel_BattlePass::RefreshLastPayCardInfo() {
    // The local handle keeps the whole refresh on one card, even if the field changes during the
    // waits below.
    const Ref<UI_BattlePass_PayItem> card = battlePass_PayItem;
    if (!card)
        co_return;
    card->ResetCardLabel();
    const std::vector<BattlePassLastPayOffer>& offers = RemoteConfig::Instance().TryGetBattlePassLastPayOffer();
    if (offers.empty()) {
        hud::Show(card, false);
        co_return;
    }
    hud::Show(card, true);

    // This month's reward of each side; a later offer of a side replaces an earlier one.
    const BattlePassActivity& pass = BattlePassActivity::Instance();
    const int month = pass.MonthlyIndex();
    Shared<RewardItem> gold, free;
    for (const BattlePassLastPayOffer& offer : offers) {
        // Months count from one: month 3 reads `rewardItems[2]` and needs a list of at least
        // three. A month of zero or less, or a shorter list, skips the offer.
        if (offer.rewardItems.empty() || month <= 0 || static_cast<int>(offer.rewardItems.size()) < month)
            continue;
        (offer.isGoldPass ? gold : free) = offer.rewardItems[month - 1];
    }
    // The card shows both sides or nothing: one reward alone hides it.
    if (!gold || !free) {
        hud::Show(card, false);
        co_return;
    }

    const BattlePassSystem& system = BattlePassSystem::Instance();
    const Ref<DrawnObject> goldIcon =
        co_await DrawnObject::CreateIcon_ForUIAsync(gold->PrefabName(), card->upIconContainer, false);
    // A panel cancelled while the icon was being made leaves here by the throw, before its
    // callbacks are set.
    _token.ThrowIfCanceled();
    const State goldState = system.JudgeLastRewardCanPay(true);
    // The callback holds the icon and the reward, and PayLastRewardCB_Up decides at the tap, not
    // now, between buying and showing information.
    card->upBuyBtnCallBack = Guard(this, [this, goldIcon, gold] { PayLastRewardCB_Up(goldIcon, gold); });
    card->upItemBtnCallBack = [goldIcon] {
        if (goldIcon)
            UIGlobal::ShowDrawnObjectInfoWindow(goldIcon);
    };

    const Ref<DrawnObject> freeIcon =
        co_await DrawnObject::CreateIcon_ForUIAsync(free->PrefabName(), card->downIconContainer, false);
    _token.ThrowIfCanceled();
    // Read after the wait, so that the state is the one in force when the card is filled.
    const State freeState = system.JudgeLastRewardCanPay(false);
    card->downBuyBtnCallBack = Guard(this, [this, freeIcon, free] { PayLastRewardCB_Down(freeIcon, free); });
    card->downItemBtnCallBack = [freeIcon] {
        if (freeIcon)
            UIGlobal::ShowDrawnObjectInfoWindow(freeIcon);
    };

    card->SetRewardCount(CountText(*gold), CountText(*free));
    card->SetRewardState(goldState, freeState);

    // The free side's price.
    if (freeState == State::AlreadyOpened) {
        co_await card->SetCurrencyOrPayCost_Down(BattlePassLastPayType::Bill, "");
    } else {
        // Written before any lookup. A gem price replaces it at once below, a billed price only
        // when MarketPaymentCB_Down is called.
        co_await card->SetCurrencyOrPayCost_Down(BattlePassLastPayType::Bill, kPriceUnknown);
        _token.ThrowIfCanceled();
        if (const BattlePassLastPayOffer* offer = FirstOffer(offers, false)) {
            if (offer->payType == BattlePassLastPayType::Bill) {
                if (const auto pack = pass.GetLastCardPackDef_Normal()) {
                    // Kept before the request goes out, because MarketPaymentCB_Down drops any
                    // price whose id differs from this one.
                    _lastCardPayID_down = pack->PayID();
                    Billing::AddToPriceInfoWaitSearchList(pack->PayID(),
                                                          Bind(this, &UIPanel_BattlePass::MarketPaymentCB_Down), true);
                }
            } else if (offer->payType == BattlePassLastPayType::Gems) {
                co_await card->SetCurrencyOrPayCost_Down(BattlePassLastPayType::Gems, std::to_string(offer->gemsCost));
            }
        }
    }
    _token.ThrowIfCanceled();

    // The gold side's.
    if (goldState == State::AlreadyOpened) {
        // Without a price to ask for, the gold side ends here with an empty text.
        card->SetCurrencyOrPayCost_Up(BattlePassLastPayType::Bill, "");
        co_return;
    }
    card->SetCurrencyOrPayCost_Up(BattlePassLastPayType::Bill, kPriceUnknown);
    if (const BattlePassLastPayOffer* offer = FirstOffer(offers, true)) {
        if (offer->payType == BattlePassLastPayType::Bill) {
            if (const auto pack = pass.GetLastCardPackDef_Pay()) {
                // The gold side has an id of its own, so the two replies may come in either order.
                _lastCardPayID_up = pack->PayID();
                Billing::AddToPriceInfoWaitSearchList(pack->PayID(),
                                                      Bind(this, &UIPanel_BattlePass::MarketPaymentCB_Up), true);
            }
        } else if (offer->payType == BattlePassLastPayType::Gems) {
            card->SetCurrencyOrPayCost_Up(BattlePassLastPayType::Gems, std::to_string(offer->gemsCost));
        }
    }
}

// A late reply for a pack that is no longer the one on the card fails the id test and changes
// nothing.
void UIPanel_BattlePass::MarketPaymentCB_Down(const Qelm::Purchase::BillingPriceInfo& info) {
    if (battlePass_PayItem && info.PayId() == _lastCardPayID_down)
        battlePass_PayItem->SetCurrencyOrPayCost_Down(BattlePassLastPayType::Bill, info.Price);
}

void UIPanel_BattlePass::MarketPaymentCB_Up(const Qelm::Purchase::BillingPriceInfo& info) {
    if (battlePass_PayItem && info.PayId() == _lastCardPayID_up)
        battlePass_PayItem->SetCurrencyOrPayCost_Up(BattlePassLastPayType::Bill, info.Price);
}

// Buys only with the gold pass paid, the level at LEVEL_MAX or above (`> LEVEL_MAX - 1` for whole
// levels) and the card not yet bought. Otherwise the tap explains the reward.
void UIPanel_BattlePass::PayLastRewardCB_Up(const Ref<DrawnObject>& icon, const Shared<RewardItem>& reward) {
    BattlePassActivity& pass = BattlePassActivity::Instance();
    if (pass.m_isPayGoldPass && pass.GetCurrentLevel() > BattlePassConfig::LEVEL_MAX - 1 &&
        !pass.LastPayCardHasPaid_Pay)
        pass.BuyLastCard_Pay();
    else
        ShowInformation(icon, reward);
}

// The free side asks for the same level, but not for the gold pass.
void UIPanel_BattlePass::PayLastRewardCB_Down(const Ref<DrawnObject>& icon, const Shared<RewardItem>& reward) {
    BattlePassActivity& pass = BattlePassActivity::Instance();
    if (pass.GetCurrentLevel() > BattlePassConfig::LEVEL_MAX - 1 && !pass.LastPayCardHasPaid_Normal)
        pass.BuyLastCard_Normal();
    else
        ShowInformation(icon, reward);
}
