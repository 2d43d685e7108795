#pragma once

#include "core/globals/gift_reward.h"
#include "engine/canvas/ui.h"
#include "ui/framework/ui_panel_base.h"

#include <vector>

class Component_Overlay_DrawnObjectIcon;
class PremiumCurrencyPackDefinition;
class UIPanelData_ThreeAddOnePack;

// One of the three packs: a picture and a count for each of its rewards.
class UI_ThreeAddOnePack_Item : public Component {
public:
    void Describe(Fields& fields) override;

    // Pictures the rewards in order, one at a time; the views that no reward needs are hidden.
    Task<> SetUI(std::vector<GiftReward> gifts);

private:
    std::vector<Ref<Component_Overlay_DrawnObjectIcon>> drawnObjectIcon;
    std::vector<Ref<engine::Text>> t_Count; // beside the icon of the same index
};

// Three packs side by side, each at the store, and all three together for a fourth price; any purchase ends the offer.
class UIPanel_ThreeAddOnePack : public UIPanelBase {
public:
    void Describe(Fields& fields) override;
    void OnInitUI() override;
    Routine OnShowUI() override;
    Routine OnHideUI() override;

    // Fills the three packs and the row that buys them all, and wires their buttons and prices.
    void RefreshUI();
    // The count-down, written only when its text changes.
    void RefreshDateTime();

private:
    void BuildPacks();
    // `callback` is the index of the panel data's callback that the purchase calls.
    void Buy(const Shared<PremiumCurrencyPackDefinition>& pack, std::size_t callback);
    void ShowPrice(const Shared<PremiumCurrencyPackDefinition>& pack, const Ref<engine::Text>& label, bool searchNow);

    Ref<engine::Button> btn_Close;
    Ref<engine::Text> t_CountDown, t_Title, t_Desc;
    std::vector<Ref<UI_ThreeAddOnePack_Item>> ui_Pack_Item;
    std::vector<Ref<engine::Button>> btn_Buy; // one for each pack
    std::vector<Ref<engine::Text>> t_Buy;     // their prices
    Ref<engine::Button> btn_BuyAll;
    Ref<engine::Text> t_BuyAll;

    Shared<UIPanelData_ThreeAddOnePack> uiData;
    std::vector<Shared<PremiumCurrencyPackDefinition>> payDefs; // one for each pack
    Shared<PremiumCurrencyPackDefinition> payAllDef;            // every reward of the three, under the last save id
};
