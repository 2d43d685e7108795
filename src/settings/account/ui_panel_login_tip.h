#pragma once

#include "settings/text/wording.h"
#include "ui/framework/ui_panel_data_base.h"

// A one-button message about the account or its cloud save: terms, or a server's message as it came.
class UIPanelData_LoginTip : public UIPanelDataBase {
public:
    UIPanelData_LoginTip(Wording title, Wording body, Wording button, std::function<void()> onOk, UIShowLayer layer)
        : UIPanelDataBase("UIPanel_LoginTip", layer),
          titleStr(std::move(title)),
          bodyStr(std::move(body)),
          btnStr(std::move(button)),
          OkCB(std::move(onOk)) {}

    Wording titleStr;
    Wording bodyStr;
    Wording btnStr;
    std::function<void()> OkCB;
};
