/*
 * Fills a title, a body and a button from the data it is shown with, and keeps that data so the OK
 * press can run its callback. The close button hides the panel without running it.
 */
#include "settings/account/ui_panel_login_tip.h"

#include "engine/canvas/ui.h"
#include "ui/framework/ui_panel_base.h"
#include "ui/hud/hud_parts.h"

// A one-button message about the account or its cloud save.
class UIPanel_LoginTip : public UIPanelBase {
public:
    void Describe(Fields& fields) override {
        UIPanelBase::Describe(fields);
        fields.Add("btn_close", btn_close);
        fields.Add("tmp_title", tmp_title);
        fields.Add("tmp_body", tmp_body);
        fields.Add("btn_ok", btn_ok);
        fields.Add("tmp_btn", tmp_btn);
    }

    void OnInitUI() override {
        UIPanelBase::OnInitUI();
        btn_close->Clicked.Subscribe(this, &UIPanel_LoginTip::HideSelf);
        btn_ok->Clicked.Subscribe(this, [this] {
            // A press that lands while the panel is already hiding must not run the callback a
            // second time.
            if (IsHiding)
                return;
            // The callback is optional, and calling an empty `std::function` would throw.
            if (panelData_LoginTip && panelData_LoginTip->OkCB)
                panelData_LoginTip->OkCB();
            HideSelf();
        });
    }

    Routine OnShowUI() override {
        // Data of another type leaves the texts alone and clears the member, so OK then only
        // hides.
        if ((panelData_LoginTip = DataAs<UIPanelData_LoginTip>())) {
            hud::Write(tmp_title, panelData_LoginTip->titleStr);
            hud::Write(tmp_body, panelData_LoginTip->bodyStr);
            hud::Write(tmp_btn, panelData_LoginTip->btnStr);
        }
        return UIPanelBase::OnShowUI();
    }

private:
    Ref<engine::Button> btn_close;
    Ref<engine::Text> tmp_title;
    Ref<engine::Text> tmp_body;
    Ref<engine::Button> btn_ok;
    Ref<engine::Text> tmp_btn;
    Shared<UIPanelData_LoginTip> panelData_LoginTip;
};
REGISTER_COMPONENT(UIPanel_LoginTip);
