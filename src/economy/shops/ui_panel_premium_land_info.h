#pragma once

#include "ui/framework/ui_panel_data_base.h"

// Asks for the offer of a piece of premium land.
class UIPanelData_PremiumLand : public UIPanelDataBase {
public:
    UIPanelData_PremiumLand(std::string landId, bool goalComplete, UIShowLayer layer = UIShowLayer::Popup)
        : UIPanelDataBase("UIPanel_PremiumLandInfo", layer),
          premiumLandId(std::move(landId)),
          isGoalComplete(goalComplete) {}

    std::string premiumLandId;
    bool isGoalComplete;
};
