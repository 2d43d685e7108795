#include "events/event_shop/panels/ui_panel_three_add_one_pack.h"

#include "economy/billing/billing.h"
#include "economy/billing/premium_currency_pack_definition.h"
#include "economy/shops/ui_panel_pack.h"
#include "events/event_shop/event_shop_panel_data.h"
#include "platform/time/timer_system.h"
#include "ui/framework/ui_global.h"
#include "ui/hud/hud_parts.h"

REGISTER_COMPONENT(UIPanel_ThreeAddOnePack);

void UIPanel_ThreeAddOnePack::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("t_Title", t_Title);
    fields.Add("t_Desc", t_Desc);
    fields.Add("t_CountDown", t_CountDown);
    fields.Add("btn_Close", btn_Close);
    fields.Add("pack_Items", pack_Items);
    fields.Add("btns_Buy", btns_Buy);
    fields.Add("t_Prices", t_Prices);
    fields.Add("t_Discounts", t_Discounts);
}

void UIPanel_ThreeAddOnePack::OnInitUI() {
    UIPanelBase::OnInitUI();
    if (btn_Close)
        btn_Close->Clicked.Subscribe(this, &UIPanel_ThreeAddOnePack::HideSelf);
    for (std::size_t i = 0; i < btns_Buy.size(); ++i) {
        if (btns_Buy[i])
            btns_Buy[i]->Clicked.Subscribe(this, [this, i] { Buy(static_cast<int>(i)); });
    }
}

Routine UIPanel_ThreeAddOnePack::OnShowUI() {
    uiData = DataAs<UIPanelData_ThreeAddOnePack>();
    if (uiData) {
        hud::Write(t_Title, uiData->title);
        hud::Write(t_Desc, uiData->desc);
        for (std::size_t pack = 0; pack < uiData->containers.size(); ++pack) {
            const auto& rewards = uiData->containers[pack].Rewards;
            for (std::size_t k = 0; k < 3; ++k) {
                const std::size_t slot = pack * 3 + k;
                if (slot >= pack_Items.size() || !pack_Items[slot])
                    continue;
                hud::Show(pack_Items[slot]->Object(), k < rewards.size());
                if (k < rewards.size())
                    pack_Items[slot]->SetUI(rewards[k].Name(), rewards[k].Num, "");
            }
        }
        for (std::size_t i = 0; i < t_Prices.size() && i < uiData->payIDs.size(); ++i) {
            hud::Write(t_Prices[i], "???");
            Billing::AddToPriceInfoWaitSearchList(
                uiData->payIDs[i],
                [label = t_Prices[i]](const Qelm::Purchase::BillingPriceInfo& info) {
                    if (label)
                        hud::Write(label, info.Price);
                },
                true);
        }
        for (std::size_t i = 0; i < t_Discounts.size() && i < uiData->discounts.size(); ++i)
            hud::Write(t_Discounts[i], uiData->discounts[i]);
    }
    RefreshDateTime();
    TimerSystem::OnUpdatePerSecond.Subscribe(this, &UIPanel_ThreeAddOnePack::RefreshDateTime);
    co_await UIPanelBase::OnShowUI();
}

Routine UIPanel_ThreeAddOnePack::OnHideUI() {
    TimerSystem::OnUpdatePerSecond.Unsubscribe(this, &UIPanel_ThreeAddOnePack::RefreshDateTime);
    co_await UIPanelBase::OnHideUI();
}

void UIPanel_ThreeAddOnePack::RefreshDateTime() {
    hud::Write(t_CountDown,
               uiData ? UIGlobal::GetFormatTime_BySecond_TwoUnit(uiData->endTime - TimerSystem::ServerUtcNow())
                      : std::string());
}

void UIPanel_ThreeAddOnePack::Buy(int index) {
    if (!uiData || index < 0 || index > 3)
        return;
    const auto i = static_cast<std::size_t>(index);
    // The fourth is the three together.
    RewardPackContainer rewards("", "");
    for (std::size_t pack = 0; pack < uiData->containers.size(); ++pack) {
        if (index == 3 || pack == i) {
            for (const RewardPack& reward : uiData->containers[pack].Rewards)
                rewards.AddReward(reward);
        }
    }
    const auto pack =
        PremiumCurrencyPackDefinition::Register(uiData->saveIDs[i], std::to_string(uiData->payIDs[i]), rewards, 0, 0);
    Billing::Instance().TryMakePurchase(pack, Guard(this, [this, i](const Billing::Pack&) {
                                            if (uiData && uiData->buyCBs[i])
                                                uiData->buyCBs[i]();
                                            HideSelf();
                                        }));
}
