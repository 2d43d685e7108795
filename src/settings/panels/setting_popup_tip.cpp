/*
 * Binds the tip bubble's arrows and hide handler by name, and switches between the arrows.
 */
#include "settings/panels/setting_popup_tip.h"

REGISTER_COMPONENT(SettingPopupTip);

void SettingPopupTip::Describe(Fields& fields) {
    fields.Add("arrowUp", arrowUp);
    fields.Add("arrowDown", arrowDown);
    fields.Handler("Hide", this, &SettingPopupTip::Hide);
}

void SettingPopupTip::SetArrow(bool showUp) const {
    // Both are set, so an earlier call's arrow never lingers.
    arrowUp->SetActive(showUp);
    arrowDown->SetActive(!showUp);
}
