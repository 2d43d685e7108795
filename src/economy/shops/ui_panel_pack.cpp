/*
 * Presents one event pack with its rewards, price and countdown, and carries the purchase through.
 * `UIPanel_Pack::OnShowUI` writes the words and picks the background, then hands the data to
 * `ShowOffer`, which keeps it in `uiData` for the countdown and the buy button. A purchase goes to
 * `Billing` or is paid from the gem balance, and both ways end in the same callback, which runs
 * `buyCB` and closes the panel. The per-second subscription made in `ShowOffer` lasts until
 * `OnHideUI` drops it.
 */
#include "economy/shops/ui_panel_pack.h"

#include "data/definitions/match_object_definition.h"
#include "economy/billing/billing.h"
#include "economy/billing/premium_currency_pack_definition.h"
#include "economy/billing/price_label.h"
#include "economy/currencies.h"
#include "economy/rewards/reward_pack_system.h"
#include "economy/shops/ui_panel_data_pack.h"
#include "engine/values/format.h"
#include "fx/components/component_overlay_drawn_object_icon.h"
#include "garden/objects/drawn_object.h"
#include "platform/time/timer_system.h"
#include "services/save/qz_save_load.h"
#include "settings/audio/audio_manager.h"
#include "settings/text/script_localization.h"
#include "ui/framework/countdown.h"
#include "ui/framework/ui_global.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/hud_parts.h"

REGISTER_COMPONENT(UI_Pack_Item);
REGISTER_COMPONENT(UIPanel_Pack);

using hud::Show, hud::Write;

// --- One reward ---

void UI_Pack_Item::Describe(Fields& fields) {
    fields.Add("drawnObjectIcon", drawnObjectIcon);
    fields.Add("t_Count", t_Count);
    fields.Add("t_Name", t_Name);
    fields.Add("t_Target", t_Target);
}

// The texts are written before the wait for the icon, so they can be read while the picture is
// still coming. A reward with no match object definition passes null to `WriteName`.
Task<> UI_Pack_Item::SetUI(std::string rewardName, int count, std::string target) {
    const std::string shown = UIGlobal::GetGiftRewardShowPrefabName(rewardName);
    Write(t_Count, UIGlobal::GetGiftRewardShowCount(rewardName, count, false));
    Shared<MatchObjectDefinition> definition;
    hud::WriteName(t_Name, MatchObjectDefinition::TryGetValue(shown, definition) ? definition : nullptr);
    Write(t_Target, target);
    co_await DrawnObject::CreateIcon_ForUIAsync(shown, drawnObjectIcon, false);
    if (drawnObjectIcon)
        drawnObjectIcon->FillInfiniteText(count);
}

// --- An offer of one pack ---

void PackOfferPanel::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("t_Title", t_Title);
    fields.Add("t_CountDown", t_CountDown);
    fields.Add("btn_Close", btn_Close);
    fields.Add("pack_Items", pack_Items);
    fields.Add("btn_Buy", btn_Buy);
    fields.Add("gO_PayRoot", gO_PayRoot);
    fields.Add("t_Price", t_Price);
    fields.Add("gO_GemsCostRoot", gO_GemsCostRoot);
    fields.Add("t_GemsCost", t_GemsCost);
    fields.Add("t_Discount", t_Discount);
}

void PackOfferPanel::OnInitUI() {
    UIPanelBase::OnInitUI();
    btn_Close->Clicked.Subscribe(this, &PackOfferPanel::HideSelf);
    btn_Buy->Clicked.Subscribe(this, &PackOfferPanel::OnBtnBuyClick);
}

// With null data the layout stays as it was, and the countdown ticks without writing anything.
void PackOfferPanel::ShowOffer(const Shared<UIPanelData_Pack>& data) {
    uiData = data;
    if (uiData) {
        const auto& rewards = uiData->packContainer.Rewards;
        for (std::size_t k = 0; k < pack_Items.size(); ++k) {
            if (!pack_Items[k])
                continue;
            // Slots past the last reward are hidden: with 4 slots and 2 rewards, slots 0 and 1
            // show while 2 and 3 do not.
            Show(pack_Items[k], k < rewards.size());
            if (k < rewards.size())
                pack_Items[k]->SetUI(rewards[k].Name(), rewards[k].Num, "");
        }
        // `OnBtnBuyClick` makes the same test on `payID`, so the price shown and the way of paying
        // agree. Change both together.
        const bool atStore = uiData->payID > 0;
        Show(gO_PayRoot, atStore);
        Show(gO_GemsCostRoot, !atStore);
        if (atStore) {
            Write(t_Price, "???");
            WritePriceWhenKnown(uiData->payID, t_Price);
        } else {
            Write(t_GemsCost, std::to_string(uiData->gemsCost));
        }
        Write(t_Discount, uiData->discount);
    }
    // Called once by hand, so that the time left is there before the first tick.
    RefreshDateTime();
    TimerSystem::OnUpdatePerSecond.Subscribe(this, &PackOfferPanel::RefreshDateTime);
}

Routine PackOfferPanel::OnHideUI() {
    // Dropped before the wait, so that no tick writes the countdown while the panel is closing.
    TimerSystem::OnUpdatePerSecond.Unsubscribe(this, &PackOfferPanel::RefreshDateTime);
    co_await UIPanelBase::OnHideUI();
}

void PackOfferPanel::RefreshDateTime() {
    if (uiData)
        countdown::Write(t_CountDown, uiData->endTime);
}

// The weekend's special pack keeps its rewards as they are, targets and all, so that what is for the weekend's map
// lands there; the others are sold as their gifts.
Shared<PremiumCurrencyPackDefinition> PackOfferPanel::StorePack(const UIPanelData_Pack& data) const {
    if (data.saveID == "weekend_special")
        return PremiumCurrencyPackDefinition::Register(data.saveID, std::to_string(data.payID), data.packContainer, 0,
                                                       0);
    // Only the name and the count of each reward go into its gift.
    std::vector<GiftReward> gifts;
    for (const RewardPack& reward : data.packContainer.Rewards)
        gifts.push_back({reward.Name(), reward.Num});
    return PremiumCurrencyPackDefinition::Register(data.saveID, std::to_string(data.payID), std::move(gifts), 0, 0);
}

void PackOfferPanel::OnBtnBuyClick() {
    if (!uiData)
        return;
    // This copy, also captured by the callback, keeps the offer alive until the store answers,
    // whatever `uiData` holds by then.
    const Shared<UIPanelData_Pack> data = uiData;
    const auto bought = Guard(this, [this, data] {
        if (data->buyCB)
            data->buyCB();
        HideSelf();
    });
    // The store answers later through the callback, so the panel stays open until then. The gem
    // purchase below finishes within this call.
    if (data->payID > 0) {
        Billing::Instance().TryMakePurchase(StorePack(*data), [bought](const Billing::Pack&) { bought(); });
        return;
    }
    if (!Currencies::CanAffordOrTip(CurrencyID::Premium, data->gemsCost))
        return;
    // The charge and the reward are grouped into one save, so that neither is saved without the
    // other. `buyCB` runs after the group has ended.
    QzSaveLoad::SaveTogether([&] {
        Currencies::Charge(CurrencyID::Premium, data->gemsCost, SpendReason());
        RewardPackSystem::Instance().GiveReward(data->packContainer, true);
    });
    bought();
}

// --- The panel ---

void UIPanel_Pack::Describe(Fields& fields) {
    PackOfferPanel::Describe(fields);
    fields.Add("bgGOs", bgGOs);
    fields.Add("t_Desc", t_Desc);
}

Routine UIPanel_Pack::OnShowUI() {
    const auto data = DataAs<UIPanelData_Pack>();
    if (data) {
        Write(t_Title, !data->title.IsEmpty() ? data->title : Wording::Format("Event/Jigsaw/PackageTitle", ""));
        Write(t_Desc, !data->desc.IsEmpty() ? data->desc : Wording::Term("Script/ElfPack_Content"));
        const bool atStore = data->payID > 0;
        // With two backgrounds the first is for the store and the second for gems; a single one
        // serves both.
        if (bgGOs.size() >= 2) {
            Show(bgGOs[0], atStore);
            Show(bgGOs[1], !atStore);
        } else if (bgGOs.size() == 1) {
            Show(bgGOs[0], true);
        }
    }
    // The offer is laid out before the base class shows the panel, so it opens already filled in.
    ShowOffer(data);
    co_await UIPanelBase::OnShowUI();
    if (const auto audio = AudioManager::Instance())
        audio->Play(AudioManager::SFX_AwesomeActivityDialog);
}
