#pragma once

#include "ui/dialogs/modal_dialog_definition.h"
#include "ui/framework/ui_panel_base.h"

namespace engine {
class Text;
}

class Component_Overlay_DrawnObjectIcon;

// The dialog with one button. Its request is a definition, bare or wrapped in a `GenericPopupRequest`.
class Component_NGUI_ModalDialog1ButtonPlain : public UIPanelBase {
public:
    void Describe(Fields& fields) override;
    Routine OnShowUI() override;
    virtual void InitFromDefinition(const Shared<ModalDialogDefinition>& def);

    // Confirms and then closes.
    void MainButtonPressed();
    void CloseBtnClick() { Hide(); }
    // Runs the close callback, once.
    void Hide();

protected:
    Ref<engine::Text> t_Title;
    Ref<engine::Text> t_Body;
    // The label of the button that closes: the only one here, and the declining one where there are two.
    Ref<engine::Text> t_FixToClose;

private:
    void ShowFocalObject(const ModalGeneric1ButtonDefinition& def) const;

    // A template may leave these two out.
    Ref<Component_Overlay_DrawnObjectIcon> DrawnFocalObject;
    Ref<engine::Text> t_Num;

    UIAction ButtonPressed;
    UIAction ModalClosedCallback;
};

// The dialog that can be confirmed or declined. With no callback for declining it shows one button in the middle.
class Component_NGUI_ModalDialog2ButtonPlain : public Component_NGUI_ModalDialog1ButtonPlain {
public:
    void Describe(Fields& fields) override;
    void InitFromDefinition(const Shared<ModalDialogDefinition>& def) override;

    // Closes and then declines.
    void RedButtonPressed();

private:
    Ref<SceneObject> btn_Action;
    Ref<SceneObject> btn_Action2;
    Ref<SceneObject> btn_FixToClose;
    Ref<engine::Text> t_ActionButtton;
    Ref<engine::Text> t_ActionButtton2;
    // Takes the text when there is an object above it.
    Ref<engine::Text> t_BodyBottom;

    UIAction _buttonRedPressedCallback;
};

// The acknowledgement of a report: its template holds all that it shows, and a definition changes none of it.
class Component_NGUI_ModalReportOkay : public Component {
public:
    void InitFromDefinition(const Shared<ModalDialogDefinition>& /*definition*/) {}
};

// Passes two buttons' clicks on to whoever set it up. It does not close itself.
class Component_NGUI_GenericPopup : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(UIAction confirm, UIAction cancel);
    void OnConfirmClicked() { RunIfSet(onConfirm); }
    void OnCancelClicked() { RunIfSet(onCancel); }

private:
    UIAction onConfirm;
    UIAction onCancel;
};
