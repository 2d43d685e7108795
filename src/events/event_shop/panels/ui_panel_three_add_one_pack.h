#pragma once

#include "engine/canvas/ui.h"
#include "ui/framework/ui_panel_base.h"

class UI_Pack_Item;
class UIPanelData_ThreeAddOnePack;

// Three packs side by side, each at the store, and all three together for a fourth price; any purchase ends the offer.
class UIPanel_ThreeAddOnePack : public UIPanelBase {
public:
    void Describe(Fields& fields) override;
    void OnInitUI() override;
    Routine OnShowUI() override;
    Routine OnHideUI() override;

    void Buy(int index);
    void RefreshDateTime();

private:
    Ref<engine::Text> t_Title, t_Desc, t_CountDown;
    Ref<engine::Button> btn_Close;
    std::vector<Ref<UI_Pack_Item>> pack_Items; // three for each of the three packs
    std::vector<Ref<engine::Button>> btns_Buy; // the three, then all of them
    std::vector<Ref<engine::Text>> t_Prices, t_Discounts;
    Shared<UIPanelData_ThreeAddOnePack> uiData;
};
