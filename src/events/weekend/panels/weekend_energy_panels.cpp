// The two panels that refill the weekend's energy. They stay open after a refill, while its icons fly to the counter.

#include "economy/ads/ad_manager.h"
#include "events/weekend/activity_system_weekend.h"
#include "events/weekend/panels/weekend_panels.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/common_ui_system.h"
#include "ui/hud/ui_panel_main_panel.h"

REGISTER_COMPONENT(UIPanel_Weekend_EnergyShop);
REGISTER_COMPONENT(UIPanel_Weekend_LackEnergy);

namespace {

using Weekend = ActivitySystem_Weekend;

constexpr auto kEnergyIcon = "WeekendEnergyIcon";
constexpr int kAdvertEnergy = 10;
constexpr int kPackIcons = 15;

Ref<SceneObject> At(const std::vector<Ref<SceneObject>>& sources, std::size_t index) {
    return index < sources.size() ? sources[index] : nullptr;
}

// The icons fly from `source` to the HUD's counter, which catches up with the energy at each arrival.
void FlyEnergy(const Ref<SceneObject>& source, int icons) {
    const auto hud = CommonUISystem::Instance();
    if (!hud || !hud->mainPanel || !hud->mainPanel->flyTarget_Weekend_Energy)
        return;
    hud->PauseWeekEndEnergyTweener = true;
    const Ref<SceneObject> target = hud->mainPanel->flyTarget_Weekend_Energy->Object();
    // The counter's button, lifted over the panels while the icons fly to it.
    const Ref<SceneObject> btn_Weekend_Energy = target->Parent();
    const Vector3 from = source ? source->Position() : target->Position();
    UISystem::Instance().PlayFlyTweenAsync(
        {{kEnergyIcon, icons}}, from, target,
        [] {
            if (const auto hud = CommonUISystem::Instance()) {
                hud->RunWeekendEnergyTweener(Weekend::Instance().CurrentEnergy());
                hud->PauseWeekEndEnergyTweener = false;
            }
        },
        {}, true, btn_Weekend_Energy);
}

// A gem pack of `bool (Weekend::*)()`: its icons fly only when it was bought.
void BuyWith(bool (Weekend::*buy)(), const Ref<SceneObject>& source) {
    if ((Weekend::Instance().*buy)())
        FlyEnergy(source, kPackIcons);
}

} // namespace

void UIPanel_Weekend_EnergyShop::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("btn_Close", btn_Close);
    fields.Add("btn_buy", btn_buy);
    fields.Add("flySource_energy", flySource_energy);
}

void UIPanel_Weekend_EnergyShop::OnInitUI() {
    UIPanelBase::OnInitUI();
    btn_Close->Clicked.Subscribe(this, &UIPanel_Weekend_EnergyShop::HideSelf);
    btn_buy.at(0)->Clicked.Subscribe(this, [this] {
        // The energy is the player's as soon as the advert has been watched; it flies once the advert has been closed.
        AdManager::Instance().PlayAd(ADTag::WeekendEnergy, Guard(this, [this] {
                                         Weekend::Instance().AddEnergy(kAdvertEnergy);
                                         AdManager::Instance().AfterAdvertClosed(Guard(
                                             this, [this] { FlyEnergy(At(flySource_energy, 0), kAdvertEnergy); }));
                                     }));
    });
    btn_buy.at(1)->Clicked.Subscribe(this, [this] { BuyWith(&Weekend::TryBuyEnergy50, At(flySource_energy, 1)); });
    btn_buy.at(2)->Clicked.Subscribe(this, [this] { BuyWith(&Weekend::TryBuyEnergy120, At(flySource_energy, 2)); });
}

void UIPanel_Weekend_LackEnergy::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("btn_Close", btn_Close);
    fields.Add("btn_returnHome", btn_returnHome);
    fields.Add("btn_buy1", btn_buy1);
    fields.Add("btn_buy2", btn_buy2);
    fields.Add("flySource_energy", flySource_energy);
}

void UIPanel_Weekend_LackEnergy::OnInitUI() {
    UIPanelBase::OnInitUI();
    btn_Close->Clicked.Subscribe(this, &UIPanel_Weekend_LackEnergy::HideSelf);
    btn_returnHome->Clicked.Subscribe(this, &UIPanel_Weekend_LackEnergy::ReturnHome);
    btn_buy1->Clicked.Subscribe(this, [this] { BuyWith(&Weekend::TryBuyEnergy50, At(flySource_energy, 0)); });
    btn_buy2->Clicked.Subscribe(this, [this] { BuyWith(&Weekend::TryBuyEnergy120, At(flySource_energy, 1)); });
}

void UIPanel_Weekend_LackEnergy::ReturnHome() {
    UISystem::Instance().HideUI(Ref<UIBase>(this), {}, [] { Weekend::Instance().ExitEventLevel(); });
}
