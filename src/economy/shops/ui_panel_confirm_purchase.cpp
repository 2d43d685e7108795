/*
 * Asks the player to confirm a spend and, for some rewards, offers an advert instead. OnShowUI
 * takes the definition from the panel's data, and InitFromDefinition copies its callbacks, advert
 * type and reduced price into members that the button handlers then use. Adverts that lower a
 * chest's price keep the reduction in Preferences, so it still counts at the next opening.
 */
#include "economy/shops/ui_panel_confirm_purchase.h"

#include "data/definitions/match_object_definition.h"
#include "economy/ads/ad_manager.h"
#include "economy/currencies.h"
#include "engine/canvas/ui.h"
#include "engine/system/preferences.h"
#include "fx/components/component_game_obj_base_anim_tween.h"
#include "fx/components/component_overlay_drawn_object_icon.h"
#include "fx/components/component_sleeping_bar.h"
#include "garden/creatures/component_monster_home.h"
#include "garden/objects/drawn_object.h"
#include "platform/config/remote_config_system.h"
#include "settings/text/script_localization.h"
#include "ui/framework/material_cache_manager.h"
#include "ui/framework/ui_panel_base.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/hud_parts.h"

using engine::Preferences, engine::Text;

namespace {

// Labels both the advert button and the header of the advert dialog, so the two agree. Types
// without a case of their own, None among them, get the general label.
const char* AdLabelFor(ADRewardType reward) {
    switch (reward) {
    case ADRewardType::Energy: return "Script/RV_Chalice_GetDialog_Header";
    case ADRewardType::SleeperTime: return "Script/RV_Wake_GetDialog_Header";
    case ADRewardType::LevelTime: return "SceneUI/AD/AddTime/Desc";
    case ADRewardType::ReduceOpenChestCost: return "Script/RV_Chest_GetDialog_Header";
    default: return "Script/RV_VideoRewards_Button";
    }
}

void WakeSleeperForAdvert() {
    UISystem::Instance().CloseAllUI();
    // The sleeper's home is a shared static that may be null; CloseBtnClick clears it, and then
    // nobody is woken.
    if (const auto home = Component_MonsterHome::currentWaveSleeperHome)
        Component_SleepingBar::WakeOneSleeper(home);
}

// The energy is the player's as soon as the advert has been watched; it flies to its counter once it has been closed.
void GiveEnergyForAdvert() {
    Currencies::Credit(CurrencyID::Energy, 1, "ad_energy");
    AdManager::Instance().AfterAdvertClosed([] { EffectManager::CreateMainFaceFlyingEffect(CurrencyID::Energy); });
}

} // namespace

// The confirmation of a spend, with an advert as a free way out for some. It charges nothing: the caller's action does.
class Component_NGUI_ModalConfirmPurchase : public UIPanelBase {
public:
    void Describe(Fields& fields) override;
    Routine OnShowUI() override;
    Routine OnHideUI() override;

private:
    Task<> InitFromDefinition();
    Task<> ShowFocalObject();
    bool OffersAdvert() const;
    // The definition's GUID is part of the key, so each definition has its own reduction. The
    // definition must be set before this is called.
    std::string ReductionKey() const { return "ReduceOpenChestCost_" + modalConfirmPurchaseDefinition->guidString; }
    void RefreshPurchasePanel(int cost);

    void ConfirmButtonClick();
    void CloseBtnClick();
    void Cancelled();
    void Click_AdBtn();
    void OfferAdvert(const char* bodyTerm, ADTag tag, UIAction onWatched) const;
    void ReduceChestCost();

    Ref<engine::Button> btn_Confirm;
    Ref<Text> t_Title;
    Ref<Text> t_BodyTall;
    Ref<Text> t_BodyShort; // beside a focal object
    Ref<Text> t_Cost;
    Ref<Text> t_Ad;
    Ref<Component_Overlay_DrawnObjectIcon> m_drawnCurrencyIcon;
    Ref<Component_Overlay_DrawnObjectIcon> m_drawnFocalObject;
    Ref<SceneObject> adRoot;

    Shared<ModalConfirmPurchaseDefinition> modalConfirmPurchaseDefinition;
    UIAction m_purchaseConfirmedCallback;
    UIAction m_purchaseCancelledCallback;
    // First holds the definition's wish, then the final answer from OffersAdvert.
    bool showADButton = false;
    ADRewardType m_ADRewardType = ADRewardType::None;
    int m_currencyCost = 0; // less what adverts have taken off
    // Set by the first accepted confirmation, after which further clicks are ignored.
    bool m_confirmed = false;
};
REGISTER_COMPONENT(Component_NGUI_ModalConfirmPurchase);

void Component_NGUI_ModalConfirmPurchase::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("btn_Confirm", btn_Confirm);
    fields.Add("t_Title", t_Title);
    fields.Add("t_BodyTall", t_BodyTall);
    fields.Add("t_BodyShort", t_BodyShort);
    fields.Add("t_Cost", t_Cost);
    fields.Add("t_Ad", t_Ad);
    fields.Add("m_drawnCurrencyIcon", m_drawnCurrencyIcon);
    fields.Add("m_drawnFocalObject", m_drawnFocalObject);
    fields.Add("adRoot", adRoot);
    fields.Handler("ConfirmButtonClick", this, &Component_NGUI_ModalConfirmPurchase::ConfirmButtonClick);
    fields.Handler("CloseBtnClick", this, &Component_NGUI_ModalConfirmPurchase::CloseBtnClick);
    // Cancelling and tapping outside the panel arrive under different names but do the same.
    for (const char* name : {"Cancelled", "Event_HiddenWithExternalTap"})
        fields.Handler(name, this, &Component_NGUI_ModalConfirmPurchase::Cancelled);
    fields.Handler("Click_AdBtn", this, &Component_NGUI_ModalConfirmPurchase::Click_AdBtn);
}

Routine Component_NGUI_ModalConfirmPurchase::OnShowUI() {
    // The definition comes either wrapped in UIPanelData_ConfirmPurchase or directly as the
    // panel's data; both forms are accepted.
    const auto wrapped = DataAs<UIPanelData_ConfirmPurchase>();
    modalConfirmPurchaseDefinition =
        wrapped ? wrapped->definition.As<ModalConfirmPurchaseDefinition>() : DataAs<ModalConfirmPurchaseDefinition>();
    // Without a definition there is nothing to confirm, and the methods below read it without a
    // check.
    if (!modalConfirmPurchaseDefinition) {
        HideSelf();
        co_return;
    }
    co_await InitFromDefinition();
    co_await UIPanelBase::OnShowUI();
}

Routine Component_NGUI_ModalConfirmPurchase::OnHideUI() {
    // The caller's cancel action waits until the base class has finished hiding the panel.
    co_await UIPanelBase::OnHideUI();
    Cancelled();
}

// Runs however the panel closed, also after a confirmation.
void Component_NGUI_ModalConfirmPurchase::Cancelled() {
    RunIfSet(m_purchaseCancelledCallback);
}

Task<> Component_NGUI_ModalConfirmPurchase::InitFromDefinition() {
    const CurrencyID currency = modalConfirmPurchaseDefinition->CurrencyType;
    hud::Write(t_Title, modalConfirmPurchaseDefinition->HeaderText);
    // The stored reduction is capped at the cost, so the price cannot fall below zero: a cost of
    // 10 with 3 stored gives 7, with 12 stored it gives 0.
    m_currencyCost = modalConfirmPurchaseDefinition->Cost -
                     std::min(Preferences::GetInt(ReductionKey()), modalConfirmPurchaseDefinition->Cost);
    t_Cost->SetText(engine::Format("{0:n0}", m_currencyCost));
    m_purchaseConfirmedCallback = modalConfirmPurchaseDefinition->ConfirmCallback;
    m_purchaseCancelledCallback = modalConfirmPurchaseDefinition->CloseCallback;
    m_ADRewardType = modalConfirmPurchaseDefinition->adRewardType;
    showADButton = modalConfirmPurchaseDefinition->showAdButton;
    hud::WriteTerm(t_Ad, AdLabelFor(m_ADRewardType));
    // OffersAdvert reads showADButton, m_ADRewardType and m_currencyCost, so all three are set by
    // now. It must also run before WaitForSet is turned into None below: it refuses WaitForSet but
    // would let None through.
    showADButton = OffersAdvert();
    // Here a paid tap on an object offers no video.
    if (m_ADRewardType == ADRewardType::WaitForSet)
        m_ADRewardType = ADRewardType::None;
    adRoot->SetActive(showADButton);
    // With gems it stays live, and leads to more of them.
    btn_Confirm->interactable =
        currency == CurrencyID::Premium || Currencies::CanAfford(currency, modalConfirmPurchaseDefinition->Cost);
    co_await ShowFocalObject();
    co_await DrawnObject::CreateIcon_ForUIAsync(Currencies::CurrencyIconPrefabs[currency], m_drawnCurrencyIcon, false);
}

Task<> Component_NGUI_ModalConfirmPurchase::ShowFocalObject() {
    const Shared<MatchObjectDefinition> focal = modalConfirmPurchaseDefinition->FocalObjectDefinition;
    // The short body leaves room for the focal object and the tall one takes its place, so exactly
    // one of the two is enabled and receives the text.
    m_drawnFocalObject->Object()->SetActive(static_cast<bool>(focal));
    t_BodyShort->SetEnabled(static_cast<bool>(focal));
    t_BodyTall->SetEnabled(!focal);
    hud::Write(focal ? t_BodyShort : t_BodyTall, modalConfirmPurchaseDefinition->BodyText);
    if (!focal)
        co_return;
    // A creature moves by itself.
    const auto idle = m_drawnFocalObject->GetComponent<Component_GameObjBaseAnimTween>();
    // The idle tween stays on only for objects of the Base type.
    if (idle && focal->Type != MatchObjectDefinitionTypeID::Base)
        idle->SetEnabled(false);
    co_await DrawnObject::CreateIcon_ForUIAsync(focal->PrefabName, m_drawnFocalObject, false);
}

// An advert is offered only if the definition asks for it, the price is still at least 1 and the
// ad manager has one to show. Chest adverts also need display_ad_chest to be 1 or more in the
// remote configuration.
bool Component_NGUI_ModalConfirmPurchase::OffersAdvert() const {
    const ADRewardType reward = m_ADRewardType;
    if (!showADButton || reward == ADRewardType::WaitForSet || m_currencyCost < 1 ||
        !AdManager::Instance().CanShowAD_Normal())
        return false;
    return reward != ADRewardType::ReduceOpenChestCost ||
           RemoteConfigSystem::Instance().GetRemoteConfig_Int("display_ad_chest") >= 1;
}

void Component_NGUI_ModalConfirmPurchase::RefreshPurchasePanel(int cost) {
    // ReduceChestCost can pass -1 when the price is already used up; that shows as 0.
    m_currencyCost = std::max(cost, 0);
    t_Cost->SetText(std::to_string(m_currencyCost));
}

void Component_NGUI_ModalConfirmPurchase::ConfirmButtonClick() {
    // A second click, or one made while the panel is closing, must not run the purchase again.
    if (IsHiding || m_confirmed)
        return;
    // The balance is tested against the price after advert reductions. When it falls short, only
    // the premium currency brings up a message; for others the click does nothing.
    if (!Currencies::CanAfford(modalConfirmPurchaseDefinition->CurrencyType, m_currencyCost)) {
        if (modalConfirmPurchaseDefinition->CurrencyType == CurrencyID::Premium)
            Currencies::ShowNotEnoughPremiumCurrency();
        return;
    }
    if (!m_purchaseConfirmedCallback)
        return;
    // The flag goes up before the callback runs, so a click arriving during it is already refused.
    // Hiding comes last and leads to the cancel callback through OnHideUI.
    m_confirmed = true;
    RunIfSet(m_purchaseConfirmedCallback);
    HideSelf();
}

void Component_NGUI_ModalConfirmPurchase::CloseBtnClick() {
    // Closing with the button gives up on the sleeper, so WakeSleeperForAdvert would find no home
    // afterwards.
    Component_MonsterHome::currentWaveSleeperHome = nullptr;
    HideSelf();
}

void Component_NGUI_ModalConfirmPurchase::Click_AdBtn() {
    // Each case pairs a text and a tag with the action to run once the advert has been watched.
    // Types without a case do nothing on a click.
    switch (m_ADRewardType) {
    case ADRewardType::ReduceOpenChestCost:
        return OfferAdvert("Script/RV_Chest_GetDialog_Body", ADTag::Chest,
                           Bind(this, &Component_NGUI_ModalConfirmPurchase::ReduceChestCost));
    case ADRewardType::SleeperTime:
        return OfferAdvert("SceneUI/AD/AwakeElf/Desc", ADTag::WakeUpElf, WakeSleeperForAdvert);
    case ADRewardType::Energy: return OfferAdvert("SceneUI/AD/AddEnergy/Desc", ADTag::Energy, GiveEnergyForAdvert);
    default: return;
    }
}

void Component_NGUI_ModalConfirmPurchase::OfferAdvert(const char* bodyTerm, ADTag tag, UIAction onWatched) const {
    UISystem::Instance().ShowUI(MakeShared<UIPanelData_AD>(Wording::Term(AdLabelFor(m_ADRewardType)),
                                                           Wording::Term(bodyTerm), tag, false, "", false,
                                                           std::move(onWatched), UIAction()));
}

// Each advert takes one gem off, and the chest remembers it until it is paid for.
void Component_NGUI_ModalConfirmPurchase::ReduceChestCost() {
    // Read before the increase, which is why the last line takes off one more. With a cost of 5
    // and 2 stored, 3 is saved and the price shown is 5 - 2 - 1 = 2, the same as
    // InitFromDefinition works out at the next opening. Once the reduction has reached the cost,
    // nothing more is saved and the advert button goes away.
    const int reduction = Preferences::GetInt(ReductionKey());
    if (reduction < modalConfirmPurchaseDefinition->Cost)
        Preferences::SetInt(ReductionKey(), reduction + 1);
    else
        adRoot->SetActive(false);
    RefreshPurchasePanel(modalConfirmPurchaseDefinition->Cost - reduction - 1);
}
