/*
 * Registers the parts of the panel and wires its two buttons, leaving what a press of OK does to
 * the derived class through OnBtnClick.
 */
#include "ui/dialogs/code_entry_panel.h"

void UIPanel_CodeEntry::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("btn_Close", btn_Close);
    fields.Add("uiInput", uiInput);
    fields.Add("btn_OK", btn_OK);
    fields.Add("lbl_OK", lbl_OK);
    fields.Add("lbl_Title", lbl_Title);
}

void UIPanel_CodeEntry::OnInitUI() {
    UIPanelBase::OnInitUI();
    btn_Close->Clicked.Subscribe(this, &UIPanel_CodeEntry::HideSelf);
    btn_OK->Clicked.Subscribe(this, &UIPanel_CodeEntry::OnBtnClick);
}
