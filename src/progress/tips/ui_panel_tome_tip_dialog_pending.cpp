/*
 * Defines two members of the dialog that only call Pending; IsShowing yields false.
 */
#include "progress/tips/ui_panel_tome_tip_dialog.h"

#include "engine/core/pending.h"

bool UIPanel_TomeTipDialog::IsShowing() const {
    engine::Pending("progress: scripted tips");
    return {};
}

void UIPanel_TomeTipDialog::Tapped() {
    engine::Pending("progress: scripted tips");
}
