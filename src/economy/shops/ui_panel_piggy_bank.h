/*
 * Names the piggy bank's panel and layer to the base class, and carries the `saveID` along.
 */
#pragma once

#include "ui/framework/ui_panel_data_base.h"

// Asks for the piggy bank.
class UIPanelData_PiggyBank : public UIPanelDataBase {
public:
    explicit UIPanelData_PiggyBank(std::string id, UIShowLayer layer = UIShowLayer::Popup)
        : UIPanelDataBase("UIPanel_PiggyBank", layer), saveID(std::move(id)) {}

    std::string saveID;
};
