/*
 * Fills the generic one- and two-button dialogs from their definitions and runs their callbacks
 * when the player answers. OnShowUI finds the definition and passes it to the virtual
 * InitFromDefinition; the two-button dialog lets the one-button version run first and then
 * overwrites what differs. Both share Hide, which runs the close callback at most once per
 * showing, whichever button led there. The generic popup at the end stands apart and only relays
 * clicks.
 */
#include "ui/dialogs/generic_dialogs.h"

#include "data/definitions/match_object_definition.h"
#include "engine/canvas/text.h"
#include "fx/components/component_game_obj_base_anim_tween.h"
#include "fx/components/component_overlay_drawn_object_icon.h"
#include "garden/objects/drawn_object.h"
#include "ui/hud/hud_parts.h"

using OneButtonDialog = Component_NGUI_ModalDialog1ButtonPlain;
using TwoButtonDialog = Component_NGUI_ModalDialog2ButtonPlain;

namespace {

// The text beside an object, in the colour of the parchment's ink.
Wording Tinted(Wording body) {
    // The body is asked for its text inside the function, so the colour tags go around whatever
    // the wording gives when that function runs, not around a string fixed here.
    return Wording::Made([body = std::move(body)] { return "<color=#B75E43>" + body.Text() + "</color>"; });
}

} // namespace

REGISTER_COMPONENT(Component_NGUI_ModalDialog1ButtonPlain);
REGISTER_COMPONENT(Component_NGUI_ModalDialog2ButtonPlain);
REGISTER_COMPONENT(Component_NGUI_GenericPopup);
REGISTER_COMPONENT(Component_NGUI_ModalReportOkay);

void OneButtonDialog::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("t_Title", t_Title);
    fields.Add("t_Body", t_Body);
    fields.Add("t_FixToClose", t_FixToClose);
    fields.Add("DrawnFocalObject", DrawnFocalObject);
    fields.Add("t_Num", t_Num);
    fields.Handler("MainButtonPressed", this, &OneButtonDialog::MainButtonPressed);
    fields.Handler("CloseBtnClick", this, &OneButtonDialog::CloseBtnClick);
}

Routine OneButtonDialog::OnShowUI() {
    const auto wrapped = DataAs<GenericPopupRequest>();
    // A wrapped definition is unpacked first; otherwise the panel's data is taken as the
    // definition itself.
    InitFromDefinition(wrapped ? wrapped->definition : DataAs<ModalDialogDefinition>());
    return UIPanelBase::OnShowUI();
}

// A definition of another kind is ignored and leaves the dialog as it was.
void OneButtonDialog::InitFromDefinition(const Shared<ModalDialogDefinition>& def) {
    const auto dialog = def.As<ModalGeneric1ButtonDefinition>();
    if (!dialog)
        return;
    hud::Write(t_Title, dialog->HeaderText);
    hud::Write(t_Body, dialog->FocalObjectDefinition ? Tinted(dialog->BodyText) : dialog->BodyText);
    hud::Write(t_FixToClose, dialog->ConfirmButtonLabel);
    ModalClosedCallback = dialog->CloseCallback;
    ButtonPressed = dialog->ConfirmCallback;
    // Both 0 and -1 stand for no count; a count of 3 is written as "x3".
    if (t_Num && dialog->num != 0 && dialog->num != -1)
        t_Num->SetText(engine::Format("x{0}", dialog->num));
    if (DrawnFocalObject)
        ShowFocalObject(*dialog);
}

void OneButtonDialog::ShowFocalObject(const ModalGeneric1ButtonDefinition& def) const {
    const Shared<MatchObjectDefinition>& focal = def.FocalObjectDefinition;
    DrawnFocalObject->Object()->SetActive(static_cast<bool>(focal));
    if (!focal)
        return;
    // A prefab name set in the definition takes precedence over the object's own, so a dialog can
    // show a different picture for the same object.
    DrawnObject::CreateIcon_ForUIAsync(def.showPrefabName.empty() ? focal->PrefabName : def.showPrefabName,
                                       DrawnFocalObject, true);
    // A creature moves by itself.
    const auto idle = DrawnFocalObject->GetComponent<Component_GameObjBaseAnimTween>();
    if (idle && focal->Type != MatchObjectDefinitionTypeID::Base)
        idle->SetEnabled(false);
}

void OneButtonDialog::MainButtonPressed() {
    if (IsHiding)
        return;
    // The confirm callback comes before the close callback, which Hide runs.
    RunIfSet(ButtonPressed);
    Hide();
}

void OneButtonDialog::Hide() {
    // The field is emptied before the callback runs, so if the callback or a second click leads
    // back to Hide, it is not run again.
    RunIfSet(std::exchange(ModalClosedCallback, {}));
    HideSelf();
}

void TwoButtonDialog::Describe(Fields& fields) {
    OneButtonDialog::Describe(fields);
    fields.Add("btn_Action", btn_Action);
    fields.Add("btn_Action2", btn_Action2);
    fields.Add("btn_FixToClose", btn_FixToClose);
    fields.Add("t_ActionButtton", t_ActionButtton);
    fields.Add("t_ActionButtton2", t_ActionButtton2);
    fields.Add("t_BodyBottom", t_BodyBottom);
    fields.Handler("RedButtonPressed", this, &TwoButtonDialog::RedButtonPressed);
}

void TwoButtonDialog::InitFromDefinition(const Shared<ModalDialogDefinition>& def) {
    const auto dialog = def.As<ModalGeneric2ButtonDefinition>();
    if (!dialog)
        return;
    // Has to come first: it writes the confirm label to t_FixToClose and the body to t_Body, and
    // both are replaced below. Run later, it would put the confirm label on the declining button.
    OneButtonDialog::InitFromDefinition(def);
    hud::Write(t_FixToClose, dialog->DeclineButtonLabel);
    hud::Write(t_ActionButtton, dialog->ConfirmButtonLabel);
    // The same label goes to both confirming buttons, because only one of them is visible: the one
    // beside the declining button or the one in the middle.
    hud::Write(t_ActionButtton2, dialog->ConfirmButtonLabel);
    _buttonRedPressedCallback = dialog->DeclineCallback;

    const bool hasObject = static_cast<bool>(dialog->FocalObjectDefinition);
    // The body goes to one of two places and the other is emptied. With an object it moves to the
    // bottom label, without the tint that the one-button dialog gives it.
    hud::Write(t_Body, hasObject ? Wording() : dialog->BodyText);
    hud::Write(t_BodyBottom, hasObject ? dialog->BodyText : Wording());

    const bool canDecline = static_cast<bool>(dialog->DeclineCallback);
    btn_FixToClose->SetActive(canDecline);
    btn_Action->SetActive(canDecline);
    btn_Action2->SetActive(!canDecline);
}

void TwoButtonDialog::RedButtonPressed() {
    if (IsHiding)
        return;
    // Here the close callback runs before the decline callback, the reverse of the confirming
    // button, where the confirm callback comes first.
    Hide();
    RunIfSet(std::exchange(_buttonRedPressedCallback, {}));
}

void Component_NGUI_GenericPopup::Describe(Fields& fields) {
    fields.Handler("OnConfirmClicked", this, &Component_NGUI_GenericPopup::OnConfirmClicked);
    fields.Handler("OnCancelClicked", this, &Component_NGUI_GenericPopup::OnCancelClicked);
}

// Replaces both callbacks of an earlier setup; an empty one makes its button do nothing.
void Component_NGUI_GenericPopup::Init(UIAction confirm, UIAction cancel) {
    onConfirm = std::move(confirm);
    onCancel = std::move(cancel);
}
