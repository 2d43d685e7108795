#pragma once

#include "engine/canvas/ui.h"
#include "engine/prelude.h"
#include "ui/framework/popup_ui_base.h"
#include "ui/framework/ui_action.h"

namespace Harrowick::Garden::Components {

// These three open the window that explains their bar's currency.
class Component_NGUI_Button_Coins : public Component {
public:
    void Describe(Fields& fields) override { fields.Add("btn_Coin", btn_Coin); }
    void Event_ButtonPressed();

private:
    void OnCreated() override;

    Ref<engine::Button> btn_Coin;
};

class Component_NGUI_Button_Energy : public Component {
public:
    void Describe(Fields& fields) override;
    void Event_ButtonPressed();
};

class Component_NGUI_Button_Stones : public Component {
public:
    void Describe(Fields& fields) override;
    void Event_ButtonPressed();
};

// A popup that is confirmed or cancelled.
class Component_NGUI_ModalEarnChalice : public PopupUIBase, public IModalDialog {
public:
    void Describe(Fields& fields) override;
    void InitPanel() override;
    void InitFromDefinition(const Shared<ModalDialogDefinition>& definition) override;

    void Confirm();
    void Cancel() { Hide(); }
    void Hide();

private:
    UIAction _confirmCallback;
};

} // namespace Harrowick::Garden::Components

// Offers a new player the save that the cloud holds.
class UIPanel_RestoreButton : public Component {
public:
    void Describe(Fields& fields) override;
    void HideRestoreButton();

private:
    void OnCreated() override;
    void OnClickResoreButton();

    Ref<engine::Button> RestoreButton;
    Ref<engine::Text> RestoreLabel;
};

// The clock of a timed level. Elsewhere it shows nothing.
class HudChallengeClock : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Update() override;

    Ref<SceneObject> m_face;
    Ref<engine::Text> m_label;
};
