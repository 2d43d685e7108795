#pragma once

#include "engine/canvas/input_field.h"
#include "engine/canvas/ui.h"
#include "ui/dialogs/code_entry_panel.h"
#include "ui/framework/ui_panel_base.h"
#include "ui/framework/ui_panel_data_base.h"

// Opens the referrer panel, where a new player names the friend who invited them.
class UIPanelData_Inviter : public UIPanelDataBase {
public:
    explicit UIPanelData_Inviter(UIShowLayer layer = UIShowLayer::Popup) : UIPanelDataBase("UIPanel_Inviter", layer) {}
};

// The tag of the friend who invited the player, given once. The cloud confirms it and may pay for it.
class UIPanel_Inviter : public UIPanel_CodeEntry {
public:
    static constexpr auto kConfirmFunction = "confirm_referrer";

    Routine OnShowUI() override;

    // Sends the typed tag in upper case, unless it is empty or the player's own. One call at a time; a confirmed tag
    // is stored and the button is done.
    void OnBtnClick() override;
    bool IsConfirming() const { return m_confirming; }

private:
    void ShowReceived(const std::string& tag);
    void OnConfirmed(const std::string& code, const std::string& reply);
    void OnRefused();

    bool m_confirming = false;
    bool m_received = false;
};

// How many friends the player has brought in, against a goal of five, with the rule of its milestone gems.
class UIPanel_InviteFriend : public UIPanelBase {
public:
    static constexpr int totalInvitesNeeded = 5;

    void Describe(Fields& fields) override;
    void OnInitUI() override;
    Routine OnShowUI() override;

    void RefreshInviteBar();
    void UpdateInviteProgress();
    // Sharing is done from the friends panel.
    void OnInviteButtonClick() {}
    // Credits the gems of the milestone that the count stands at exactly: 10 at one, 30 at two, 100 at five.
    void CheckInviteMilestones();
    void TipsBtnClick();
    void CloseBtnClick() { HideSelf(); }

    int inviteCount = 0;

private:
    Ref<engine::Button> tipsBtn, btn_Close, InviteBtn;
    Ref<engine::Slider> inviteProgressBar;
    Ref<engine::Text> inviteProgressText;
    Ref<SceneObject> tipsObj;
    Ref<engine::Text> titleText, stepText_1, stepText_2, stepText_3, stepText_3_1, tipText, tipSubText, buttonText,
        downText;
};
