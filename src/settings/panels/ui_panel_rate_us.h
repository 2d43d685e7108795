#pragma once

#include "ui/framework/ui_panel_data_base.h"

// Asks for the panel that invites a rating.
class UIPanelData_RateUs : public UIPanelDataBase {
public:
    explicit UIPanelData_RateUs(UIShowLayer layer) : UIPanelDataBase("UIPanel_RateUs", layer) {}
};
