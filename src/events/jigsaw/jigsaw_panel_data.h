#pragma once

#include "ui/framework/ui_panel_data_base.h"

// The jigsaw's cycle-pack panel reads its packs from the event itself.
class UIPanelData_CyclePack : public UIPanelDataBase {
public:
    UIPanelData_CyclePack(std::string uiPrefab, UIShowLayer layer) : UIPanelDataBase(std::move(uiPrefab), layer) {}
};
