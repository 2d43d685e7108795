#pragma once

#include "ui/framework/ui_panel_data_base.h"

// A one-button message about the account or its cloud save. The texts are already localised.
class UIPanelData_LoginTip : public UIPanelDataBase {
public:
    UIPanelData_LoginTip(std::string title, std::string body, std::string button, std::function<void()> onOk,
                         UIShowLayer layer)
        : UIPanelDataBase("UIPanel_LoginTip", layer),
          titleStr(std::move(title)),
          bodyStr(std::move(body)),
          btnStr(std::move(button)),
          OkCB(std::move(onOk)) {}

    std::string titleStr;
    std::string bodyStr;
    std::string btnStr;
    std::function<void()> OkCB;
};
