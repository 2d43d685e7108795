/*
 * Runs the panel of an offer of packs, from the panel data it is shown with to the purchase that
 * closes it. Showing it registers a store definition for each reward container and one more for
 * everything together, then RefreshUI draws rewards, prices and buttons from those definitions, so
 * BuildPacks has to come first. The id and callback lists of the data run parallel to the
 * containers, with the combined offer as their last entry. A per-second timer keeps the count-down
 * going between show and hide.
 */
#include "events/event_shop/panels/ui_panel_three_add_one_pack.h"

#include "economy/billing/billing.h"
#include "economy/billing/premium_currency_pack_definition.h"
#include "events/event_shop/event_shop_panel_data.h"
#include "fx/components/component_overlay_drawn_object_icon.h"
#include "garden/objects/drawn_object.h"
#include "platform/time/timer_system.h"
#include "settings/audio/audio_manager.h"
#include "ui/framework/countdown.h"
#include "ui/framework/ui_global.h"
#include "ui/hud/hud_parts.h"

REGISTER_COMPONENT(UI_ThreeAddOnePack_Item);
REGISTER_COMPONENT(UIPanel_ThreeAddOnePack);

namespace {

std::vector<GiftReward> GiftsOf(const RewardPackContainer& container) {
    std::vector<GiftReward> gifts;
    for (const RewardPack& reward : container.Rewards)
        gifts.push_back({reward.Name(), reward.Num});
    return gifts;
}

} // namespace

// --- One pack ---

void UI_ThreeAddOnePack_Item::Describe(Fields& fields) {
    fields.Add("drawnObjectIcon", drawnObjectIcon);
    fields.Add("t_Count", t_Count);
}

// Takes the gifts by value because the coroutine still reads them after its first wait, when the
// caller's temporary list is gone.
Task<> UI_ThreeAddOnePack_Item::SetUI(std::vector<GiftReward> gifts) {
    // Settles what is visible before the first wait, so that a view left over from a longer list
    // does not linger while the icons load. With two gifts and three icons, the third icon and its
    // count are hidden.
    for (std::size_t i = 0; i < drawnObjectIcon.size(); ++i) {
        const bool used = i < gifts.size();
        if (drawnObjectIcon[i])
            hud::Show(drawnObjectIcon[i]->Object(), used);
        if (i < t_Count.size() && t_Count[i])
            hud::Show(t_Count[i]->Object(), used);
    }
    // Gifts beyond the number of icons are not pictured, though they remain part of the pack that
    // is sold.
    for (std::size_t i = 0; i < gifts.size() && i < drawnObjectIcon.size(); ++i) {
        const GiftReward& gift = gifts[i];
        if (i < t_Count.size())
            hud::Write(t_Count[i], UIGlobal::GetGiftRewardShowCount(gift.name, gift.num, false));
        co_await DrawnObject::CreateIcon_ForUIAsync(UIGlobal::GetGiftRewardShowPrefabName(gift.name),
                                                    drawnObjectIcon[i], false);
        // The amount is filled in only once the icon has been created.
        if (drawnObjectIcon[i])
            drawnObjectIcon[i]->FillInfiniteText(gift.num);
    }
}

// --- The panel ---

void UIPanel_ThreeAddOnePack::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("btn_Close", btn_Close);
    fields.Add("t_CountDown", t_CountDown);
    fields.Add("t_Title", t_Title);
    fields.Add("t_Desc", t_Desc);
    fields.Add("ui_Pack_Item", ui_Pack_Item);
    fields.Add("btn_Buy", btn_Buy);
    fields.Add("t_Buy", t_Buy);
    fields.Add("btn_BuyAll", btn_BuyAll);
    fields.Add("t_BuyAll", t_BuyAll);
}

void UIPanel_ThreeAddOnePack::OnInitUI() {
    UIPanelBase::OnInitUI();
    if (btn_Close)
        btn_Close->Clicked.Subscribe(this, &UIPanel_ThreeAddOnePack::HideSelf);
}

Routine UIPanel_ThreeAddOnePack::OnShowUI() {
    uiData = DataAs<UIPanelData_ThreeAddOnePack>();
    if (uiData) {
        hud::Write(t_Title, uiData->title);
        hud::Write(t_Desc, uiData->desc);
        BuildPacks();
    }
    RefreshUI();
    // Writes the time at once; the timer alone would leave the label unwritten until its first
    // tick.
    RefreshDateTime();
    TimerSystem::OnUpdatePerSecond.Subscribe(this, &UIPanel_ThreeAddOnePack::RefreshDateTime);
    co_await UIPanelBase::OnShowUI();
    AudioManager::Instance()->Play(AudioManager::SFX_AwesomeActivityDialog);
}

Routine UIPanel_ThreeAddOnePack::OnHideUI() {
    TimerSystem::OnUpdatePerSecond.Unsubscribe(this, &UIPanel_ThreeAddOnePack::RefreshDateTime);
    co_await UIPanelBase::OnHideUI();
}

void UIPanel_ThreeAddOnePack::BuildPacks() {
    // The panel can be shown again, and without this the new definitions would be appended behind
    // the old ones.
    payDefs.clear();
    std::vector<GiftReward> all;
    for (std::size_t i = 0; i < uiData->containers.size(); ++i) {
        std::vector<GiftReward> gifts = GiftsOf(uiData->containers[i]);
        // Copies the gifts into the combined list before they are moved into the pack's own
        // definition below.
        all.insert(all.end(), gifts.begin(), gifts.end());
        payDefs.push_back(PremiumCurrencyPackDefinition::Register(
            uiData->saveIDs.at(i), std::to_string(uiData->payIDs.at(i)), std::move(gifts), 0, 0));
    }
    // With three containers the loop uses ids 0 to 2, and this takes the fourth.
    payAllDef = PremiumCurrencyPackDefinition::Register(uiData->saveIDs.back(), std::to_string(uiData->payIDs.back()),
                                                        std::move(all), 0, 0);
}

void UIPanel_ThreeAddOnePack::RefreshUI() {
    for (std::size_t i = 0; i < payDefs.size(); ++i) {
        if (i < ui_Pack_Item.size() && ui_Pack_Item[i])
            ui_Pack_Item[i]->SetUI(payDefs[i]->GiftRewards.value_or(std::vector<GiftReward>{}));
        if (i < btn_Buy.size() && btn_Buy[i]) {
            // RefreshUI may run more than once. A handler left from an earlier run would start a
            // second purchase on the same tap.
            btn_Buy[i]->Clicked.Clear();
            btn_Buy[i]->Clicked.Subscribe(this, [this, pack = payDefs[i], i] { Buy(pack, i); });
        }
        ShowPrice(payDefs[i], i < t_Buy.size() ? t_Buy[i] : nullptr, false);
    }
    // Without panel data on the first showing nothing was registered, so there is no combined pack
    // to sell.
    if (!payAllDef)
        return;
    if (btn_BuyAll) {
        btn_BuyAll->Clicked.Clear();
        btn_BuyAll->Clicked.Subscribe(this, [this] { Buy(payAllDef, uiData->buyCBs.size() - 1); });
    }
    // This is the one request that passes true for searchNow, after those of the single packs have
    // been added to the list.
    ShowPrice(payAllDef, t_BuyAll, true);
}

void UIPanel_ThreeAddOnePack::ShowPrice(const Shared<PremiumCurrencyPackDefinition>& pack,
                                        const Ref<engine::Text>& label, bool searchNow) {
    // The placeholder stays until the price arrives. The callback holds its own reference to the
    // label and checks it again then.
    hud::Write(label, "???");
    Billing::AddToPriceInfoWaitSearchList(
        pack->PayID(),
        [label](const Qelm::Purchase::BillingPriceInfo& info) {
            if (label)
                hud::Write(label, info.Price);
        },
        searchNow);
}

void UIPanel_ThreeAddOnePack::RefreshDateTime() {
    if (!uiData)
        return;
    countdown::Write(t_CountDown, uiData->endTime);
}

void UIPanel_ThreeAddOnePack::Buy(const Shared<PremiumCurrencyPackDefinition>& pack, std::size_t callback) {
    Billing::Instance().MakePurchase(pack, Guard(this, [this, callback](const Billing::Item&) {
                                         // An empty callback is allowed: the panel then just
                                         // closes. A callback that is set runs before the panel
                                         // hides.
                                         if (uiData && uiData->buyCBs.at(callback))
                                             uiData->buyCBs.at(callback)();
                                         HideSelf();
                                     }));
}
