#pragma once

#include "ui/dialogs/modal_dialog_definition.h"

// Asks the player to agree to a price. A `ModalConfirmPurchaseDefinition` can also be shown as it is.
struct UIPanelData_ConfirmPurchase : GenericPopupRequest {
    explicit UIPanelData_ConfirmPurchase(Shared<ModalDialogDefinition> shown, UIShowLayer layer = UIShowLayer::Popup)
        : GenericPopupRequest("UIPanel_ConfirmPurchase", std::move(shown), layer) {}
};
