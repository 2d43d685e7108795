#pragma once

#include "ui/framework/ui_panel_data_base.h"

class DrawnObject;

// Asks for the offer of what is in a glass case, for adverts.
class UIPanelData_DupeAD : public UIPanelDataBase {
public:
    UIPanelData_DupeAD(Ref<DrawnObject> inCase, std::string item, UIShowLayer layer = UIShowLayer::Popup)
        : UIPanelDataBase("UIPanel_DupeAD", layer), glassCase(std::move(inCase)), itemInCase(std::move(item)) {}

    Ref<DrawnObject> glassCase;
    std::string itemInCase;
};
