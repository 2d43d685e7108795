#pragma once

#include "core/containers/singleton.h"
#include "ui/framework/ui_panel_data_base.h"

// Shows, queues and hides all panels.
class UISystem : public Singleton<UISystem> {
public:
    void ShowUI(const Shared<UIPanelDataBase>& uiData);
    void HideAllUI();
};
