#pragma once

#include "engine/canvas/ui.h"
#include "ui/framework/ui_panel_base.h"

class Component_Overlay_DrawnObjectIcon;
class PremiumCurrencyPackDefinition;
class UIPanelData_Pack;

// One reward of a pack: its picture, its count and its name.
class UI_Pack_Item : public Component {
public:
    void Describe(Fields& fields) override;

    Task<> SetUI(std::string rewardName, int count, std::string target);

private:
    Ref<Component_Overlay_DrawnObjectIcon> drawnObjectIcon;
    Ref<engine::Text> t_Count, t_Name, t_Target;
};

// What the panels that sell one pack of an event until its offer ends share: the pack's rewards, its price at the store
// or in gems, the time left, and the purchase, after which the offer's own callback runs and the panel closes.
class PackOfferPanel : public UIPanelBase {
public:
    void Describe(Fields& fields) override;
    void OnInitUI() override;
    Routine OnHideUI() override;

    void OnBtnBuyClick();
    void RefreshDateTime();

protected:
    // Lays out the offer of `data` and keeps its countdown going; a store pack with `atStore` true.
    void ShowOffer(const Shared<UIPanelData_Pack>& data);
    // The catalogue pack that the store sells.
    virtual Shared<PremiumCurrencyPackDefinition> StorePack(const UIPanelData_Pack& data) const;
    virtual std::string SpendReason() const { return "UI_Pack_Buy"; }

    Ref<engine::Text> t_Title, t_CountDown;
    Shared<UIPanelData_Pack> uiData;

private:
    Ref<engine::Button> btn_Close, btn_Buy;
    std::vector<Ref<UI_Pack_Item>> pack_Items;
    Ref<SceneObject> gO_PayRoot, gO_GemsCostRoot;
    Ref<engine::Text> t_Price, t_GemsCost, t_Discount;
};

// Sells an event's pack until the offer ends, for gems or at the store, and tells the event once it is bought.
class UIPanel_Pack : public PackOfferPanel {
public:
    void Describe(Fields& fields) override;
    Routine OnShowUI() override;

private:
    std::vector<Ref<SceneObject>> bgGOs; // the store's background, then the gems'
    Ref<engine::Text> t_Desc;
};
