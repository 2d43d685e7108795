/*
 * Shows one pushed offer and hands over its rewards when taken. OnShowUI takes the pack from the
 * panel data, builds the gift list and price, and starts a once-a-second refresh that closes the
 * panel when time runs out. OnTake then branches on the pack type: charge and grant, play an
 * advert, start a purchase, or grant at once. The flag onOffer ties these together: it is set on
 * showing while the pack is the current one, and cleared by expiry or the first grant, so the
 * panel's own grants happen at most once per showing.
 */
#include "economy/offers/ui_panel_push_offer.h"

#include "economy/ads/ad_manager.h"
#include "economy/billing/billing.h"
#include "economy/billing/in_app_message_system.h"
#include "economy/billing/premium_currency_pack_definition.h"
#include "economy/currencies.h"
#include "engine/scene/templates.h"
#include "platform/time/timer_system.h"
#include "services/save/qz_save_load.h"
#include "ui/framework/countdown.h"
#include "ui/framework/ui_global.h"
#include "ui/hud/hud_parts.h"
#include "ui/rewards/reward_cells.h"

using Qelm::InAppMessage::InAppMessagePackData;
using Qelm::InAppMessage::InAppMessagePackType;

REGISTER_COMPONENT(UIPanel_PushOffer);

namespace {

constexpr auto kRewardCell = "UI_GiftReward_Item";
constexpr auto kSpendReason = "InAppMessage";

std::vector<GiftReward> GiftsOf(const InAppMessagePackData& pack) {
    std::vector<GiftReward> gifts;
    for (const RewardPack& reward : pack.RewardsContainer.Rewards)
        gifts.push_back({reward.Name(), reward.Num});
    return gifts;
}

// Compared by id, so another object holding the same offer still counts as current.
bool IsCurrent(const InAppMessagePackData& pack) {
    const auto& current = InAppMessageSystem::Instance().CurrentPackData;
    return current && current->id == pack.id;
}

bool HasRunOut(const InAppMessagePackData& pack) {
    // Time runs only for a pack that has been shown and has a positive lifeTime; with lifeTime 0
    // it never runs out. The moment of ShowEndDate itself already counts as over.
    return pack.HasShow() && pack.lifeTime > 0 && pack.ShowEndDate <= TimerSystem::ServerUtcNow();
}

} // namespace

UIPanelData_PushOffer::UIPanelData_PushOffer(Shared<InAppMessagePackData> pack)
    : UIPanelDataBase("UIPanel_PushOffer", UIShowLayer::Popup), pack(std::move(pack)) {}

void UIPanel_PushOffer::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("t_Title", t_Title);
    fields.Add("t_Body", t_Body);
    fields.Add("t_CountDown", t_CountDown);
    fields.Add("t_Take", t_Take);
    fields.Add("btn_Close", btn_Close);
    fields.Add("btn_Take", btn_Take);
    fields.Add("rewardsRoot", rewardsRoot);
    fields.Add("gemIcon", gemIcon);
    fields.Add("coinIcon", coinIcon);
}

void UIPanel_PushOffer::OnInitUI() {
    UIPanelBase::OnInitUI();
    if (btn_Close)
        btn_Close->Clicked.Subscribe(this, &UIPanel_PushOffer::HideSelf);
    if (btn_Take)
        btn_Take->Clicked.Subscribe(this, &UIPanel_PushOffer::OnTake);
}

Routine UIPanel_PushOffer::OnShowUI() {
    const auto data = DataAs<UIPanelData_PushOffer>();
    pack = data ? data->pack : nullptr;
    // An offer that lasts no time past its showing leaves the queue as it shows, and may still be taken here.
    onOffer = pack && IsCurrent(*pack);
    if (pack) {
        InAppMessageSystem::Instance().SetPackShow(pack->id);
        // Kept for every way of taking the offer: the grant, the advert and the purchase use this
        // same list.
        gifts = GiftsOf(*pack);
        hud::Write(t_Title, pack->titleStr);
        hud::Write(t_Body, pack->bodyStr);
        if (rewardsRoot) {
            // Clears the cells of an earlier showing, which would otherwise pile up beside the new
            // ones.
            rewardsRoot->DestroyChildren();
            for (const GiftReward& gift : gifts)
                Instantiate(kRewardCell, rewardsRoot)->GetComponent<UI_GiftReward_Item>()->SetRewardItem(gift);
        }
        ShowPrice();
    }
    // Called once by hand so the countdown is right at once, not only after the first tick.
    RefreshDateTime();
    TimerSystem::OnUpdatePerSecond.Subscribe(this, &UIPanel_PushOffer::RefreshDateTime);
    co_await UIPanelBase::OnShowUI();
}

Routine UIPanel_PushOffer::OnHideUI() {
    TimerSystem::OnUpdatePerSecond.Unsubscribe(this, &UIPanel_PushOffer::RefreshDateTime);
    if (pack)
        InAppMessageSystem::Instance().SetPackHide(pack->id);
    co_await UIPanelBase::OnHideUI();
}

void UIPanel_PushOffer::ShowPrice() {
    const InAppMessagePackType type = pack->packType;
    hud::Show(gemIcon, type == InAppMessagePackType::Gems);
    hud::Show(coinIcon, type == InAppMessagePackType::Coins);
    switch (type) {
    case InAppMessagePackType::Gems:
    case InAppMessagePackType::Coins: hud::Write(t_Take, std::to_string(pack->costNum)); break;
    case InAppMessagePackType::AD: hud::WriteTerm(t_Take, "Script/RV_Watch"); break;
    case InAppMessagePackType::Pay: {
        // Holds the place until the price arrives through the callback below.
        hud::Write(t_Take, "???");
        const int payID = engine::TryParseInt(pack->payID).value_or(0);
        Billing::AddToPriceInfoWaitSearchList(
            payID,
            [label = t_Take](const Qelm::Purchase::BillingPriceInfo& info) {
                // The label is captured by itself, and may be gone by the time the price comes.
                if (label)
                    hud::Write(label, info.Price);
            },
            true);
        break;
    }
    default: hud::WriteTerm(t_Take, "Dialogs/Messaging_Claim"); break;
    }
}

void UIPanel_PushOffer::RefreshDateTime() {
    // onOffer is true only with a pack, so the dereference needs no null test. It is cleared
    // before hiding, so a tap during the closing cannot take the offer.
    if (onOffer && HasRunOut(*pack)) {
        onOffer = false;
        HideSelf();
        return;
    }
    const bool timed = pack && pack->HasShow() && pack->lifeTime > 0;
    hud::Show(t_CountDown, timed);
    if (timed)
        countdown::Write(t_CountDown, pack->ShowEndDate);
}

void UIPanel_PushOffer::OnTake() {
    if (!onOffer)
        return HideSelf();
    switch (pack->packType) {
    case InAppMessagePackType::Gems:
    case InAppMessagePackType::Coins: {
        const CurrencyID currency =
            pack->packType == InAppMessagePackType::Gems ? CurrencyID::Premium : CurrencyID::Emblems;
        // Too little money leaves the panel open and onOffer set, so the player can tap again
        // after topping up.
        if (!Currencies::CanAffordOrTip(currency, pack->costNum))
            return;
        // Charge and grant go into one save, so neither is stored without the other.
        return QzSaveLoad::SaveTogether([&] {
            Currencies::Charge(currency, pack->costNum, kSpendReason);
            Grant();
        });
    }
    case InAppMessagePackType::AD:
        AdManager::Instance().PlayAd(ADTag::InAppMessage, Guard(this, [this] { GrantForAdvert(); }));
        return;
    case InAppMessagePackType::Pay: {
        // Its delivery grants the rewards and ends the offer.
        const auto paid = PremiumCurrencyPackDefinition::Register(
            InAppMessagePackData::SaveID_InAppMessagePack + pack->id, pack->payID, gifts, 0, 0);
        // Success only hides the panel; granting here too would give the rewards twice.
        Billing::Instance().TryMakePurchase(paid, Guard(this, [this](const Billing::Pack&) { HideSelf(); }));
        return;
    }
    default: return Grant();
    }
}

// The rewards are the player's, and stored with the offer taken, as soon as the advert has been watched, so that a kill
// under the advert's card finds all or none of it; their panel shows, their board objects drop, and the offer goes,
// once it has been closed.
void UIPanel_PushOffer::GrantForAdvert() {
    // A repeated callback finds the flag already false and gives nothing.
    if (!std::exchange(onOffer, false))
        return;
    QzSaveLoad::SaveTogether([&] { InAppMessageSystem::Instance().GiveInAppMessageReward(gifts, 0, false); });
    // The gifts are copied because the panel may be gone when the advert closes.
    AdManager::Instance().AfterAdvertClosed([panel = Ref<UIPanel_PushOffer>(this), given = gifts] {
        UIGlobal::ShowGivenRewards(Wording(), given);
        if (panel)
            panel->HideSelf();
    });
}

void UIPanel_PushOffer::Grant() {
    if (std::exchange(onOffer, false))
        InAppMessageSystem::Instance().GiveInAppMessageReward(gifts, 0);
    // The panel hides even when nothing was left to give.
    HideSelf();
}
