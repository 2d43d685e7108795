#pragma once

#include "engine/canvas/ui.h"
#include "ui/framework/ui_panel_base.h"
#include "ui/framework/ui_panel_data_base.h"

class Component_Overlay_DrawnObjectIcon;
class DrawnObject;
class Timer;

class UIPanelData_DrawnObjectNextRecharge : public UIPanelDataBase {
public:
    UIPanelData_DrawnObjectNextRecharge(Ref<DrawnObject> object, std::string UIPrefab,
                                        UIShowLayer layer = UIShowLayer::Popup)
        : UIPanelDataBase(std::move(UIPrefab), layer), drawnObject(std::move(object)) {}

    Ref<DrawnObject> drawnObject;
};

// Offers to skip an emptied object's wait for its taps, for fewer gems the less of the wait is left. It closes when
// the taps come back by themselves.
class UIPanel_DrawnObjectNextRecharge : public UIPanelBase {
public:
    void Describe(Fields& fields) override;

    void OnInitUI() override;
    Routine OnShowUI() override;
    Routine OnHideUI() override;

    void UpdateCountDown();
    void OnBtnBuyClick();

private:
    // Null when the object is gone or does not recharge.
    Timer* Countdown() const;
    bool IsRecharged() const;
    int Price(const Timer& countdown) const;

    Ref<engine::Button> btn_Buy;
    Ref<Component_Overlay_DrawnObjectIcon> drawnObjectIcon;
    Ref<engine::Slider> slider_CountDown;
    Ref<engine::Text> t_CountDown;
    Ref<engine::Text> t_Price;
    Ref<DrawnObject> drawnObject;
};
