#include "ui/hud/ui_panel_main_panel.h"

REGISTER_COMPONENT(UIPanel_MainPanel);

void UIPanel_MainPanel::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("timeUpBanner", TimeUpBanner);
}

void UIPanel_MainPanel::SetPremiumBtnDepth(bool /*front*/) {
    Pending("ui: main panel");
}
