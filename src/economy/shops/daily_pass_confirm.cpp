#include "data/definitions/match_object_definition.h"
#include "economy/billing/billing.h"
#include "economy/billing/premium_currency_pack_definition.h"
#include "economy/shops/shop_requests.h"
#include "engine/canvas/ui.h"
#include "fx/components/component_overlay_drawn_object_icon.h"
#include "garden/objects/drawn_object.h"
#include "ui/framework/ui_global.h"
#include "ui/framework/ui_panel_base.h"
#include "ui/framework/ui_system.h"

namespace {

// One thing that a card gives, as a slot shows it.
struct Shown {
    std::string prefab;
    int count = 0;
};

// The pack's bundle items, or else its gift rewards, that are board objects, in their order. `hasAny` tells whether
// the pack gives anything besides its gems: a row of the catalogue keeps an item for each of its columns, also one
// left empty, which names nothing, and a card that comes with its gems alone, as the monthly card does, says that it
// also includes nothing.
std::vector<Shown> ShownItems(const PremiumCurrencyPackDefinition& pack, bool& hasAny) {
    std::vector<Shown> shown;
    hasAny = std::ranges::any_of(pack.BundleItems, [](const BundleItem& item) { return !item.BundleItemID.empty(); }) ||
             (pack.HasGifts() &&
              std::ranges::any_of(*pack.GiftRewards, [](const GiftReward& gift) { return !gift.name.empty(); }));
    if (!pack.BundleItems.empty()) {
        for (const BundleItem& item : pack.BundleItems) {
            if (MatchObjectDefinition::ContainsKey(item.BundleItemID))
                shown.push_back({item.BundleItemID, item.Amount});
        }
    } else if (pack.HasGifts()) {
        for (const GiftReward& gift : *pack.GiftRewards) {
            std::string prefab = UIGlobal::GetGiftRewardShowPrefabName(gift.name);
            if (MatchObjectDefinition::ContainsKey(prefab))
                shown.push_back({std::move(prefab), gift.num});
        }
    }
    return shown;
}

} // namespace

// Asks the player to confirm a card of gems: its texts, a large gem, up to four of the things it gives and the store's
// price on the buy button. It only reports the choice and closes.
class Component_NGUI_ModalDailyPassConfirm_V2 : public UIPanelBase {
public:
    static constexpr auto kGemPicture = "Premium_1_Root";

    void Describe(Fields& fields) override;
    void OnInitUI() override;
    Routine OnShowUI() override;

    void InitFromDefinition(const ModalDefinition_DailyPassConfirm_v2& def);
    void SetBundle(const Shared<PremiumCurrencyPackDefinition>& def, const std::string& subStr);
    void OnShowBegin();
    void MarketPaymentCB_PermanentCard(const Qelm::Purchase::BillingPriceInfo& info);

private:
    void Event_OkayClicked() { Answer(okCB); }
    void Event_CancelClicked() { Answer(cancelCB); }
    void Answer(const UIAction& callback);
    // Each slot's object opens its information window.
    void ClickBundle(size_t n) const;
    void ClickBundle1() { ClickBundle(1); }
    void ClickBundle2() { ClickBundle(2); }
    void ClickBundle3() { ClickBundle(3); }
    void ClickBundle4() { ClickBundle(4); }

    Ref<engine::Text> titleLabel, okBtnLabel, BodyText, subText;
    Ref<engine::Button> btn_Close, okBtn;
    Ref<Component_Overlay_DrawnObjectIcon> m_giantGemIcon;
    std::vector<Ref<Component_Overlay_DrawnObjectIcon>> drawnObjectIcons;
    std::vector<Ref<engine::Text>> bundleCountLabels;
    std::vector<Ref<SceneObject>> bundlesRootList;
    std::vector<std::string> drawnObjectList; // the slots' objects, in slot order

    Shared<PremiumCurrencyPackDefinition> m_premiumPackDef;
    UIAction okCB, cancelCB;
};
REGISTER_COMPONENT(Component_NGUI_ModalDailyPassConfirm_V2);

void Component_NGUI_ModalDailyPassConfirm_V2::Describe(Fields& fields) {
    using Self = Component_NGUI_ModalDailyPassConfirm_V2;
    UIPanelBase::Describe(fields);
    fields.Add("titleLabel", titleLabel);
    fields.Add("okBtnLabel", okBtnLabel);
    fields.Add("BodyText", BodyText);
    fields.Add("subText", subText);
    fields.Add("btn_Close", btn_Close);
    fields.Add("okBtn", okBtn);
    fields.Add("m_giantGemIcon", m_giantGemIcon);
    fields.Add("drawnObjectIcons", drawnObjectIcons);
    fields.Add("bundleCountLabels", bundleCountLabels);
    fields.Add("bundlesRootList", bundlesRootList);
    fields.Handler("ClickBundle1", this, &Self::ClickBundle1);
    fields.Handler("ClickBundle2", this, &Self::ClickBundle2);
    fields.Handler("ClickBundle3", this, &Self::ClickBundle3);
    fields.Handler("ClickBundle4", this, &Self::ClickBundle4);
}

void Component_NGUI_ModalDailyPassConfirm_V2::OnInitUI() {
    UIPanelBase::OnInitUI();
    btn_Close->Clicked.Subscribe(this, &Component_NGUI_ModalDailyPassConfirm_V2::Event_CancelClicked);
    okBtn->Clicked.Subscribe(this, &Component_NGUI_ModalDailyPassConfirm_V2::Event_OkayClicked);
    SetInitUI();
}

Routine Component_NGUI_ModalDailyPassConfirm_V2::OnShowUI() {
    if (const auto def = DataAs<ModalDefinition_DailyPassConfirm_v2>()) {
        InitFromDefinition(*def);
        OnShowBegin();
    }
    co_await UIPanelBase::OnShowUI();
}

void Component_NGUI_ModalDailyPassConfirm_V2::InitFromDefinition(const ModalDefinition_DailyPassConfirm_v2& def) {
    m_premiumPackDef = def.premiumPackDef;
    okCB = def.okCB;
    cancelCB = def.cancelCB;
    titleLabel->SetText(def.titleText);
    BodyText->SetText(def.bodyText);
    okBtnLabel->SetText("???");
    SetBundle(m_premiumPackDef, def.subText);
}

void Component_NGUI_ModalDailyPassConfirm_V2::SetBundle(const Shared<PremiumCurrencyPackDefinition>& def,
                                                        const std::string& subStr) {
    if (m_giantGemIcon && !m_giantGemIcon->HasDrawnObject())
        DrawnObject::CreateIcon_ForUI(kGemPicture, m_giantGemIcon, false);
    if (!def || drawnObjectIcons.empty() || bundleCountLabels.empty() || bundlesRootList.empty())
        return;
    drawnObjectList.clear();
    bool hasAny = false;
    const std::vector<Shown> shown = ShownItems(*def, hasAny);
    const size_t slots = std::min({drawnObjectIcons.size(), bundleCountLabels.size(), bundlesRootList.size()});
    for (size_t i = 0; i < slots; ++i) {
        const bool used = i < shown.size();
        bundlesRootList[i]->SetActive(used);
        if (!used)
            continue;
        bundleCountLabels[i]->SetText(shown[i].count > 1 ? "x" + std::to_string(shown[i].count) : "");
        DrawnObject::CreateIcon_ForUI(shown[i].prefab, drawnObjectIcons[i], false, true);
        drawnObjectIcons[i]->Object()->Parent()->SetActive(true);
        drawnObjectList.push_back(shown[i].prefab);
    }
    subText->SetText(hasAny ? subStr : "");
}

void Component_NGUI_ModalDailyPassConfirm_V2::OnShowBegin() {
    if (!m_premiumPackDef)
        return;
    Billing::AddToPriceInfoWaitSearchList(
        m_premiumPackDef->PayID(), Guard(this, [this](const auto& info) { MarketPaymentCB_PermanentCard(info); }),
        true);
}

// Only the answer for this card's product is shown.
void Component_NGUI_ModalDailyPassConfirm_V2::MarketPaymentCB_PermanentCard(
    const Qelm::Purchase::BillingPriceInfo& info) {
    if (IsDestroyed() || !m_premiumPackDef || std::to_string(info.PayId()) != m_premiumPackDef->SorrelID)
        return;
    okBtnLabel->SetText(info.Price);
}

void Component_NGUI_ModalDailyPassConfirm_V2::Answer(const UIAction& callback) {
    if (IsHiding)
        return;
    RunIfSet(callback);
    HideSelf();
}

void Component_NGUI_ModalDailyPassConfirm_V2::ClickBundle(size_t n) const {
    if (drawnObjectList.size() >= n)
        UIGlobal::ShowDrawnObjectInfoWindow(drawnObjectList[n - 1], true);
}

// The card's button on the HUD, which has nothing to do of its own.
class Component_NGUI_DailyPassHudButton : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Handler("Pressed", this, &Component_NGUI_DailyPassHudButton::Pressed);
        fields.Handler("Show", this, &Component_NGUI_DailyPassHudButton::Show);
    }

private:
    void Pressed() {}
    void Show() {}
};
REGISTER_COMPONENT(Component_NGUI_DailyPassHudButton);
