#pragma once

#include "engine/canvas/ui.h"
#include "ui/framework/ui_panel_base.h"

class Component_Overlay_DrawnObjectIcon;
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

// Sells an event's pack until the offer ends, for gems or at the store, and tells the event once it is bought.
class UIPanel_Pack : public UIPanelBase {
public:
    void Describe(Fields& fields) override;
    void OnInitUI() override;
    Routine OnShowUI() override;
    Routine OnHideUI() override;

    void OnBtnBuyClick();
    void RefreshDateTime();

private:
    std::vector<Ref<SceneObject>> bgGOs; // the store's background, then the gems'
    Ref<engine::Text> t_Title, t_Desc, t_CountDown;
    Ref<engine::Button> btn_Close, btn_Buy;
    std::vector<Ref<UI_Pack_Item>> pack_Items;
    Ref<SceneObject> gO_PayRoot, gO_GemsCostRoot;
    Ref<engine::Text> t_Price, t_GemsCost, t_Discount;
    Shared<UIPanelData_Pack> uiData;
};
