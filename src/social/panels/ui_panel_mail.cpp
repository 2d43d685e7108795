/*
 * Fetches the mailbox's mails, lists them as rows, shows the chosen one with its rewards and
 * claims it. Showing the panel starts the fetch, whose answer spawns the rows; a row's click marks
 * it selected in the panel and hands back its mail, for which the panel writes the texts and
 * spawns reward cells. Rows and cells are borrowed from a pool and go back before a refill and
 * once the panel has hidden. Spawning waits over frames, so another mail can be chosen in the
 * middle of a fill.
 */
#include "social/panels/ui_panel_mail.h"

#include "engine/values/json.h"
#include "garden/objects/drawn_object.h"
#include "platform/common/reward_pack.h"
#include "settings/text/script_localization.h"
#include "ui/framework/ui_global.h"
#include "ui/framework/ui_pool_manager.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/hud_parts.h"
#include "ui/hud/x_utils.h"
#include "ui/rewards/reward_cells.h"

REGISTER_COMPONENT(UI_Mail_Slot);
REGISTER_COMPONENT(UIPanel_MailPanel);

using Qelm::RewardPacks::RewardPack, Qelm::RewardPacks::RewardPackContainer;

using hud::Show;

namespace {

constexpr auto kSlot = "UI_Mail_Slot";
constexpr auto kGiftSlot = "UI_Mail_GiftSlot";
constexpr int kPoolCap = 20;
constexpr float kTextWidth = 740;
// With rewards to show, the text box gives up 149 of its height (440 - 291).
constexpr float kTextHeightWithRewards = 291;
constexpr float kTextHeightAlone = 440;

// How long ago the mail came, worded anew in a language chosen while it shows.
void WriteAge(const Ref<engine::Text>& label, std::int64_t createdAt) {
    hud::WriteLocalized(label, [createdAt] {
        return XUtils::Tools::ToHumanReadable(XUtils::Tools::ConvertTimeStampToDateTime(createdAt));
    });
}

// A mail's title or text: a term's words where the server sends a term, else its own text.
void WriteMailWords(const Ref<engine::Text>& label, std::string words) {
    hud::WriteLocalized(label, [words = std::move(words)] { return ScriptLocalization::GetIfKey(words); });
}

// The rewards of the mail's "rewards" member; none for an empty or unreadable attachment.
std::vector<RewardPack> RewardsOf(const MailInfo& mail) {
    const auto attachments = engine::Json::TryParse(mail.attachments);
    if (!attachments || !attachments->IsObject() || !attachments->Has("rewards"))
        return {};
    // The member is itself a string of JSON, not a nested value, so it is taken out as text and
    // parsed a second time below.
    const std::string rewards = (*attachments)["rewards"].AsString();
    if (rewards.empty())
        return {};
    return RewardPackContainer::FromJson(rewards, "mail", "").Rewards;
}

} // namespace

// --- A row ---

void UI_Mail_Slot::Describe(Fields& fields) {
    fields.Add("btn_Choose", btn_Choose);
    fields.Add("selectBox", selectBox);
    fields.Add("t_Tip", t_Tip);
    fields.Add("t_SendTime", t_SendTime);
    fields.Add("defaultBg", defaultBg);
    fields.Add("pipObj", pipObj);
}

// The click is wired here and not in SetEmailInfo, which runs again whenever a pooled row is
// reused and would add a further subscription.
void UI_Mail_Slot::OnCreated() {
    if (btn_Choose)
        btn_Choose->Clicked.Subscribe(this, &UI_Mail_Slot::ClickEmailBtn);
}

bool UI_Mail_Slot::HasNothingToClaim() const {
    return mailData.attachments.empty() || mailData.is_claimed;
}

bool UI_Mail_Slot::IsDimmed() const {
    return defaultBg && defaultBg->GetColor().a < 1;
}

void UI_Mail_Slot::SetEmailInfo(const MailInfo& mail, Chosen callback) {
    mailData = mail;
    clickCB = std::move(callback);
    Show(selectBox, false);
    if (defaultBg)
        defaultBg->SetColor(mail.is_claimed ? blendColor : defaultColor);
    // The dot follows the claim, not the reading: a mail opened but left unclaimed gets its dot
    // back when the list is next filled.
    Show(pipObj, !mail.is_claimed);
    WriteMailWords(t_Tip, mail.title);
    WriteAge(t_SendTime, mail.created_at);
}

void UI_Mail_Slot::ClickEmailBtn() {
    Show(selectBox, true);
    Show(pipObj, false);
    if (const auto panel = UISystem::Instance().TryGetUI<UIPanel_MailPanel>(UIPanel_MailPanel::kPanelName)) {
        // The reset must come before SetSelected, because it deselects whichever row the panel
        // holds at that moment.
        panel->UI_ResetLastMail();
        panel->SetSelected(this);
    }
    // The row's own copy is passed, so a mail claimed since the fetch is shown again without its
    // claim button.
    if (clickCB)
        clickCB(mailData);
}

// A mail without attachments starts bright in SetEmailInfo and dims here, once it has been opened
// and left.
void UI_Mail_Slot::DeSelected() {
    Show(selectBox, false);
    if (defaultBg)
        defaultBg->SetColor(HasNothingToClaim() ? blendColor : defaultColor);
}

void UI_Mail_Slot::MarkClaimed() {
    mailData.is_claimed = true;
    if (defaultBg)
        defaultBg->SetColor(blendColor);
    Show(pipObj, false);
}

// --- The panel ---

void UIPanel_MailPanel::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("btn_close", btn_close);
    fields.Add("titleText", titleText);
    fields.Add("grid", grid);
    fields.Add("mailTextContenter", mailTextContenter);
    fields.Add("rewardParent", rewardParent);
    fields.Add("tipLabel", tipLabel);
    fields.Add("mainLabel", mainLabel);
    fields.Add("t_SendTime", t_SendTime);
    fields.Add("getBtn", getBtn);
    fields.Add("getBtnLabel", getBtnLabel);
    fields.Add("linkBtn", linkBtn);
    fields.Add("linkLbl", linkLbl);
    fields.Add("giftGrid", giftGrid);
    fields.Add("haveMail", haveMail);
    fields.Add("noMail", noMail);
    fields.Add("loadingObj", loadingObj);
    fields.Add("noMailLabel", noMailLabel);
}

void UIPanel_MailPanel::OnInitUI() {
    UIPanelBase::OnInitUI();
    btn_close->Clicked.Subscribe(this, &UIPanel_MailPanel::HideSelf);
    // The button claims whichever mail is shown.
    getBtn->Clicked.Subscribe(this, [this] { Claim(m_shownMail); });
}

Routine UIPanel_MailPanel::OnShowUI() {
    hud::WriteTerm(titleText, "Mail/Title");
    hud::WriteTerm(noMailLabel, "Mail/NoMailTips");
    // m_shownMail may still name a mail from an earlier showing, so the claim button stays hidden
    // until RefreshSelectMail has filled in a mail.
    Show(getBtn->Object(), false);
    Show(linkBtn->Object(), false);
    RefreshTotalMail(true);
    return UIPanelBase::OnShowUI();
}

Routine UIPanel_MailPanel::OnHideUI() {
    // The base's hiding is awaited first, so the rows and cells stay in place until it has
    // finished.
    co_await UIPanelBase::OnHideUI();
    ReturnRows();
    ReturnRewardCells();
}

// A failed fetch shows the empty view and takes the loading indicator down with it.
void UIPanel_MailPanel::RefreshTotalMail(bool firstOpen) {
    Show(haveMail, false);
    Show(loadingObj, true);
    MailManager::GetMails(Guard(this,
                                [this, firstOpen](const std::vector<MailInfo>& list) {
                                    Show(loadingObj, false);
                                    ProcessShowEmails(list, firstOpen);
                                }),
                          Guard(this, [this](const std::string&) {
                              Show(loadingObj, false);
                              Show(haveMail, false);
                              Show(noMail, true);
                          }));
}

void UIPanel_MailPanel::ReturnRows() {
    for (auto row = mailItemList.rbegin(); row != mailItemList.rend(); ++row) {
        if (*row)
            UIPoolManager::Instance()->UnSpawn(kSlot, (*row)->Object(), kPoolCap);
    }
    mailItemList.clear();
    // Both references point at rows now back in the pool. Keeping them would let UI_ResetLastMail
    // change a row that serves another mail, and would stop ProcessShowEmails from picking a new
    // first row.
    uIPanel_E_MailSlot = nullptr;
    firstSlot = nullptr;
}

void UIPanel_MailPanel::ReturnRewardCells() {
    for (auto cell = giftObjs.rbegin(); cell != giftObjs.rend(); ++cell) {
        if (*cell)
            UIPoolManager::Instance()->UnSpawn(kGiftSlot, (*cell)->Object(), kPoolCap);
    }
    giftObjs.clear();
}

// The list is taken by value because the spawns below suspend this task, and the caller's
// reference need not outlive the first wait.
Task<> UIPanel_MailPanel::ProcessShowEmails(std::vector<MailInfo> list, bool firstOpen) {
    Show(haveMail, !list.empty());
    Show(noMail, list.empty());
    ReturnRows();
    for (const MailInfo& mail : list) {
        const Ref<SceneObject> object = co_await UIPoolManager::Instance()->Spawn(kSlot, grid);
        const auto slot = object ? object->GetComponent<UI_Mail_Slot>() : nullptr;
        // A row that fails to spawn is left out, so firstSlot is the first row that exists, not
        // necessarily that of the first mail.
        if (!slot)
            continue;
        if (!firstSlot)
            firstSlot = slot;
        mailItemList.push_back(slot);
        slot->SetEmailInfo(mail, Guard(this, [this](const MailInfo& chosen) { RefreshSelectMail(chosen); }));
    }
    if (firstOpen && firstSlot)
        firstSlot->ClickEmailBtn();
}

Task<> UIPanel_MailPanel::RefreshSelectMail(MailInfo mail) {
    // Numbers this fill so that it can tell when it has been overtaken. If one mail starts fill 1
    // and another is chosen during a spawn, m_fill becomes 2; the first fill resumes, finds 1 != 2
    // and stops.
    const int fill = ++m_fill;
    m_shownMail = mail.id;
    WriteMailWords(tipLabel, mail.title);
    WriteMailWords(mainLabel, mail.content);
    WriteAge(t_SendTime, mail.created_at);
    ReturnRewardCells();

    const std::vector<RewardPack> rewards = RewardsOf(mail);
    for (const RewardPack& reward : rewards) {
        const Ref<SceneObject> object = co_await UIPoolManager::Instance()->Spawn(kGiftSlot, giftGrid);
        // This cell is not yet in giftObjs, so the newer fill's ReturnRewardCells could not have
        // returned it; it goes back here.
        if (fill != m_fill) {
            UIPoolManager::Instance()->UnSpawn(kGiftSlot, object, kPoolCap);
            co_return;
        }
        const auto cell = object ? object->GetComponent<UI_GiftReward_Item>() : nullptr;
        if (!cell)
            continue;
        // Listed before the icon is awaited, so that a choice made during that wait returns this
        // cell with the others.
        giftObjs.push_back(cell);
        co_await DrawnObject::CreateIcon_ForUIAsync(UIGlobal::GetGiftRewardShowPrefabName(reward.Name()),
                                                    cell->drawnObjectContainer, true);
        hud::WriteLocalized(cell->countLabel, [name = reward.Name(), count = reward.Num] {
            return UIGlobal::GetGiftRewardShowCount(name, count);
        });
    }
    // The last icon's wait can be overtaken too; without this check the older mail would set the
    // layout and claim button of the newer one.
    if (fill != m_fill)
        co_return;

    const bool hasRewards = !rewards.empty();
    engine::RectTransform::Of(mailTextContenter)
        ->SetSize({kTextWidth, hasRewards ? kTextHeightWithRewards : kTextHeightAlone});
    Show(rewardParent, hasRewards);
    Show(getBtn->Object(), hasRewards && !mail.is_claimed);
}

// A claimed mail loses its claim button and its row dims at once: the rewards arrive from the cloud meanwhile.
void UIPanel_MailPanel::Claim(std::int64_t id) {
    if (IsHiding)
        return;
    // Blocks a second claim until the answer comes; success and failure both enable the button
    // again.
    getBtn->interactable = false;
    MailManager::ClaimMail(id,
                           Guard(this,
                                 [this, id] {
                                     getBtn->interactable = true;
                                     // Rows are matched by id, since the list may have been filled
                                     // anew while the claim was under way.
                                     for (const auto& row : mailItemList) {
                                         if (row && row->Mail().id == id)
                                             row->MarkClaimed();
                                     }
                                     // The player may have moved on to another mail meanwhile,
                                     // whose claim button must stay.
                                     if (m_shownMail == id)
                                         Show(getBtn->Object(), false);
                                 }),
                           Guard(this, [this](const std::string&) { getBtn->interactable = true; }));
}

void UIPanel_MailPanel::UI_ResetLastMail() {
    // No row is held before the first selection or after ReturnRows.
    if (uIPanel_E_MailSlot)
        uIPanel_E_MailSlot->DeSelected();
}
