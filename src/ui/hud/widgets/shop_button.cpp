/*
 * Hides the shop button's badge on creation, then shows or hides it with each new count; a
 * template may leave out either the badge or its label.
 */
#include "ui/hud/widgets/shop_button.h"

REGISTER_COMPONENT(Component_NGUI_ShopButton);

void Component_NGUI_ShopButton::Describe(Fields& fields) {
    fields.Add("Button_Pip", Button_Pip);
    fields.Add("Button_PipCount", Button_PipCount);
}

void Component_NGUI_ShopButton::OnCreated() {
    if (Button_Pip)
        Button_Pip->SetActive(false);
}

void Component_NGUI_ShopButton::SetPipStatus(int count) {
    if (!Button_Pip)
        return;
    Button_Pip->SetActive(count != 0);
    if (Button_PipCount)
        Button_PipCount->SetText(std::to_string(count));
}
