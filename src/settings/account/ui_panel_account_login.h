#pragma once

#include "engine/canvas/ui.h"
#include "engine/values/date_time.h"
#include "ui/framework/ui_panel_base.h"

// The cloud account: its id with a copy button, a link or unlink button for each sign-in provider, when the garden
// was last saved, a button that saves it now and one that opens the restore panel. Everything it shows is read again
// at each show.
class UIPanel_AccountLogin : public UIPanelBase {
public:
    void Describe(Fields& fields) override;

    void OnInitUI() override;
    Routine OnShowUI() override;

    // "Last saved: 5 minutes ago" for a stored time text, by the timer service's clock.
    static std::string GetLastSaveString(std::string_view time);

    // A row of the providers' table: how to ask about one, link it and unlink it, and the words on its button.
    struct Provider;

private:
    void Refresh();
    void OnCopy();
    void OnProvider(const Provider& provider);
    void OnRecovery();
    static void OnUpload(Ref<UIPanel_AccountLogin> panel);

    Ref<engine::Button> btn_Close;
    Ref<engine::Button> btn_Copy;
    Ref<engine::Text> lbl_Account;
    Ref<engine::Text> lbl_LoginState;
    Ref<SceneObject> btnGrid;
    Ref<engine::Button> btn_Google;
    Ref<engine::Text> lbl_Google;
    Ref<engine::Button> btn_gameCenter;
    Ref<engine::Text> lbl_gameCenter;
    Ref<engine::Button> btn_Facebook;
    Ref<engine::Text> lbl_Facebook;
    Ref<engine::Button> btn_Save;
    Ref<engine::Text> lbl_Save;
    Ref<engine::Button> btn_Recovery;
    Ref<engine::Text> lbl_Recovery;

    // The last accepted press of the restore button.
    engine::DateTimeOffset lastClickDate;
    bool recoveryReady = false;
};
