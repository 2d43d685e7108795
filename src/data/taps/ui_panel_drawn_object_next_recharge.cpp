/*
 * Shows the wait until an object's taps return and sells the rest of that wait for premium
 * currency. OnShowUI takes the object from the panel data, fills the panel and starts a
 * once-a-second UpdateCountDown, which OnHideUI stops. The refresh and the buy button both go
 * through Countdown, IsRecharged and Price, so the price shown and the price charged follow one
 * formula.
 */
#include "data/taps/ui_panel_drawn_object_next_recharge.h"

#include "data/definitions/match_object_definition.h"
#include "data/taps/on_tap_behavior_definition.h"
#include "economy/currencies.h"
#include "fx/components/component_overlay_drawn_object_icon.h"
#include "garden/objects/drawn_object.h"
#include "platform/time/timer_system.h"
#include "settings/text/script_localization.h"
#include "ui/framework/ui_global.h"
#include "ui/hud/hud_parts.h"

using RechargePanel = UIPanel_DrawnObjectNextRecharge;

REGISTER_COMPONENT(UIPanel_DrawnObjectNextRecharge);

void RechargePanel::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("btn_Buy", btn_Buy);
    fields.Add("drawnObjectIcon", drawnObjectIcon);
    fields.Add("slider_CountDown", slider_CountDown);
    fields.Add("t_CountDown", t_CountDown);
    fields.Add("t_Price", t_Price);
}

void RechargePanel::OnInitUI() {
    UIPanelBase::OnInitUI();
    btn_Buy->Clicked.Subscribe(this, &RechargePanel::OnBtnBuyClick);
}

Routine RechargePanel::OnShowUI() {
    drawnObject = DataAs<UIPanelData_DrawnObjectNextRecharge>()->drawnObject;
    if (drawnObject) {
        const Shared<MatchObjectDefinition> kind = drawnObject->Definition;
        DrawnObject::CreateIcon_ForUI(UIGlobal::GetGiftRewardShowPrefabName(kind->PrefabName), drawnObjectIcon, false);
        // Writes the full price first, so the label has a text even when UpdateCountDown returns
        // early for want of a countdown.
        t_Price->SetText(std::to_string(kind->TapBehavior->RechargeGemsCost));
        UpdateCountDown();
    }
    co_await UIPanelBase::OnShowUI();
    TimerSystem::OnUpdatePerSecond.Subscribe(this, &RechargePanel::UpdateCountDown);
}

Routine RechargePanel::OnHideUI() {
    TimerSystem::OnUpdatePerSecond.Unsubscribe(this, &RechargePanel::UpdateCountDown);
    co_await UIPanelBase::OnHideUI();
}

// The pointer leads into the timer the object holds and is not owned here, so each use asks again
// instead of keeping it.
Timer* RechargePanel::Countdown() const {
    if (!drawnObject || !drawnObject->m_tapRechargeTimer)
        return nullptr;
    const auto& tap = drawnObject->Definition->TapBehavior;
    return tap && tap->RechargesTaps ? &*drawnObject->m_tapRechargeTimer : nullptr;
}

// Needs a live drawnObject; both callers make sure of that by checking Countdown first.
bool RechargePanel::IsRecharged() const {
    return drawnObject->m_tapsLeft >= drawnObject->m_startingTaps;
}

int RechargePanel::Price(const Timer& countdown) const {
    const auto fullPrice = static_cast<float>(drawnObject->Definition->TapBehavior->RechargeGemsCost);
    // Rounds up, so a remainder still costs a gem: at a full price of 10 with a quarter elapsed,
    // 7.5 becomes 8. The lower bound of 0 covers a timer that has run past its end.
    return std::max(engine::CeilToInt((1 - countdown.PercentElapsed()) * fullPrice), 0);
}

void RechargePanel::UpdateCountDown() {
    const Timer* countdown = Countdown();
    if (!countdown)
        return;
    if (IsRecharged()) {
        HideSelf();
        return;
    }
    t_CountDown->SetText(countdown->GetDisplayString());
    slider_CountDown->SetValue(countdown->PercentElapsed());
    const int price = Price(*countdown);
    // A price of 0 means the wait is over though the taps are not back yet, and the label says so
    // in words.
    hud::Write(t_Price, price > 0 ? Wording(std::to_string(price)) : Wording::Term("Script/FreeExclamation"));
}

void RechargePanel::OnBtnBuyClick() {
    Timer* countdown = Countdown();
    if (!countdown)
        return;
    // The taps may have come back since the last refresh; then nothing is charged and the panel
    // just closes.
    if (!IsRecharged()) {
        // Worked out again at the click, so it can be lower than the label written up to a second
        // ago.
        const int price = Price(*countdown);
        if (!Currencies::CanAffordOrTip(CurrencyID::Premium, price))
            return;
        Currencies::Charge(CurrencyID::Premium, price);
        drawnObject->m_tapsLeft = drawnObject->m_startingTaps;
        drawnObject->NoteSavedChange();
        countdown->TimeTravelTo(0);
        drawnObject->RefreshNeedEnergyTag();
    }
    HideSelf();
}
