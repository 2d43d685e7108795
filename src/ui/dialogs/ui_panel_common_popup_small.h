#pragma once

#include "ui/framework/ui_panel_data_base.h"

// A small popup with a title, a text and one button.
class UIPanelData_CommonPopupSmall : public UIPanelDataBase {
public:
    UIPanelData_CommonPopupSmall(std::string title, std::string body)
        : UIPanelDataBase("UIPanel_CommonPopupSmall", UIShowLayer::Popup),
          titleStr(std::move(title)),
          bodyStr(std::move(body)) {}

    std::string titleStr;
    std::string bodyStr;
};
