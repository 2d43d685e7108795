#pragma once

#include "engine/canvas/input_field.h"
#include "engine/canvas/ui.h"
#include "ui/framework/ui_panel_base.h"

// A panel where the player types one code or tag: the field, the button that sends it with its label, the title and
// the close button. The buttons are wired once, so that a second showing does not make one press count twice.
class UIPanel_CodeEntry : public UIPanelBase {
public:
    void Describe(Fields& fields) override;
    void OnInitUI() override;

    // What the button does with the typed text.
    virtual void OnBtnClick() = 0;

protected:
    Ref<engine::Button> btn_Close;
    Ref<engine::InputField> uiInput;
    Ref<engine::Button> btn_OK;
    Ref<engine::Text> lbl_OK;
    Ref<engine::Text> lbl_Title;
};
