#pragma once

#include "engine/canvas/ui.h"
#include "social/mail/mail_manager.h"
#include "ui/framework/ui_panel_base.h"

#include <functional>

class RewardCell;

// One mail of the mailbox's list: its title and age, an unread dot, and the dimmed look of one with nothing left to
// claim.
class UI_Mail_Slot : public Component {
public:
    using Chosen = std::function<void(const MailInfo&)>;

    void Describe(Fields& fields) override;
    void OnCreated() override;

    // Sets the row's whole look from the mail, so that a row used again shows nothing of its last mail.
    void SetEmailInfo(const MailInfo& mail, Chosen callback);
    void ClickEmailBtn();
    void DeSelected();
    // After its claim: dimmed, with no dot.
    void MarkClaimed();

    const MailInfo& Mail() const { return mailData; }
    bool IsDimmed() const;

private:
    bool HasNothingToClaim() const;

    Ref<engine::Button> btn_Choose;
    Ref<SceneObject> selectBox;
    Ref<engine::Text> t_Tip;
    Ref<engine::Text> t_SendTime;
    Ref<engine::Image> defaultBg;
    Ref<SceneObject> pipObj;
    MailInfo mailData;
    Chosen clickCB;
    static constexpr engine::Color defaultColor{1, 1, 1, 1};
    static constexpr engine::Color blendColor{1, 1, 1, 0.5f};
};

// The mailbox: the server's mails in a list, the chosen one's title, text, date and rewards, and its claim.
class UIPanel_MailPanel : public UIPanelBase {
public:
    static constexpr auto kPanelName = "UIPanel_Mail";

    void Describe(Fields& fields) override;
    void OnInitUI() override;
    Routine OnShowUI() override;
    Routine OnHideUI() override;

    // Asks the mail service for the mails; `firstOpen` selects the first.
    void RefreshTotalMail(bool firstOpen);
    Task<> ProcessShowEmails(std::vector<MailInfo> list, bool firstOpen);
    Task<> RefreshSelectMail(MailInfo mail);
    void UI_ResetLastMail();
    void SetSelected(const Ref<UI_Mail_Slot>& slot) { uIPanel_E_MailSlot = slot; }

    const std::vector<Ref<UI_Mail_Slot>>& Rows() const { return mailItemList; }
    const std::vector<Ref<RewardCell>>& RewardCells() const { return giftObjs; }

private:
    void ReturnRows();
    void ReturnRewardCells();
    void Claim(std::int64_t id);

    Ref<engine::Button> btn_close;
    Ref<engine::Text> titleText;
    Ref<SceneObject> grid;
    Ref<SceneObject> mailTextContenter;
    Ref<SceneObject> rewardParent;
    Ref<engine::Text> tipLabel, mainLabel, t_SendTime;
    Ref<engine::Button> getBtn;
    Ref<engine::Text> getBtnLabel;
    Ref<engine::Button> linkBtn;
    Ref<engine::Text> linkLbl;
    Ref<SceneObject> giftGrid;
    Ref<SceneObject> haveMail, noMail, loadingObj;
    Ref<engine::Text> noMailLabel;
    std::vector<Ref<RewardCell>> giftObjs;
    Ref<UI_Mail_Slot> uIPanel_E_MailSlot;
    Ref<UI_Mail_Slot> firstSlot;
    std::vector<Ref<UI_Mail_Slot>> mailItemList;
    // The mail shown on the right, and the run of its rewards' cells: a newer choice ends an older fill.
    std::int64_t m_shownMail = 0;
    int m_fill = 0;
};
