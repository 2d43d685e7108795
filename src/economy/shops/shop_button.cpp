/*
 * Shows a count on a shop button's pip, and hides the pip when the count is zero.
 */
#include "economy/shops/shop_button.h"

REGISTER_COMPONENT(Component_NGUI_ShopButton);

void Component_NGUI_ShopButton::Describe(Fields& fields) {
    fields.Add("Button_Pip", Button_Pip);
    fields.Add("Button_PipCount", Button_PipCount);
}

void Component_NGUI_ShopButton::SetPipStatus(int count) {
    Button_Pip->SetActive(count != 0);
    Button_PipCount->SetText(std::to_string(count));
}
