#pragma once

#include "ui/framework/ui_panel_data_base.h"

// Asks for the window that tells what a fog area wants before it lifts.
class UIPanelData_UnlockFogInfo : public UIPanelDataBase {
public:
    UIPanelData_UnlockFogInfo(std::string objectName, std::string heading, std::string description, std::string amount)
        : UIPanelDataBase("UIPanel_UnlockFogInfo"),
          prefab(std::move(objectName)),
          title(std::move(heading)),
          desc(std::move(description)),
          count(std::move(amount)) {}

    std::string prefab;
    std::string title;
    std::string desc;
    std::string count;
};
