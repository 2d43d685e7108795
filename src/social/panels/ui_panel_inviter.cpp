/*
 * Runs two panels: one where the player names a referrer by tag and is paid for it, and one that
 * shows how far the player's own invitations have come. In the first, a tap sends the tag to the
 * cloud, and a good answer passes through ClaimedRewards to PayReferral, which gives the rewards
 * and saves the tag. That saved tag is what later locks the panel as received. The second reads a
 * saved count each time it is shown and draws its bar and text from it.
 */
#include "social/panels/ui_panel_inviter.h"

#include "economy/currencies.h"
#include "economy/rewards/claimed_rewards.h"
#include "economy/rewards/reward_pack_system.h"
#include "engine/values/json.h"
#include "engine/values/strings.h"
#include "game/consts.h"
#include "platform/firebase/firebase_system.h"
#include "platform/storage/save_utils.h"
#include "settings/text/script_localization.h"
#include "ui/framework/toast.h"
#include "ui/hud/hud_parts.h"
#include "ui/rewards/reward_pack_item.h"

#include <array>

REGISTER_COMPONENT(UIPanel_Inviter);
REGISTER_COMPONENT(UIPanel_InviteFriend);

namespace {

// What naming the referrer pays, with the tag kept as the one named.
void PayReferral(const std::string& tag, const std::string& rewards) {
    // A referral may come without rewards; the tag is still saved, so the panel counts it as
    // received.
    if (!rewards.empty())
        RewardPackSystem::Instance().GiveReward(RewardPackItem::StringToList(rewards), true);
    Consts::SaveKey_InviterTag.Set(tag);
}

// A referrer whose answer the game was killed before saving is paid, and kept, from the cloud's push after the restart.
[[maybe_unused]] const bool kPaysReferrals =
    (ClaimedRewards::Instance().SetPayer("referrer",
                                         [](const engine::Json& push) {
                                             // After a restart the typed code is gone, so both the
                                             // tag and the rewards are read from the push.
                                             PayReferral(push["referrer"].GetString("tag"),
                                                         push["referrer"].GetString("rewards"));
                                         }),
     true);

} // namespace

// --- The referrer ---

Routine UIPanel_Inviter::OnShowUI() {
    // The saved tag decides between an open form and a finished one; a tag once saved can't be
    // replaced from here.
    const std::string tag = Consts::SaveKey_InviterTag.Get();
    if (tag.empty()) {
        m_received = false;
        uiInput->SetText("");
        uiInput->interactable = true;
        // Showing the panel again while a confirmation is still running must not make the button
        // live a second time.
        btn_OK->interactable = !m_confirming;
    } else {
        ShowReceived(tag);
    }
    return UIPanelBase::OnShowUI();
}

// Serves both a fresh confirmation and a later visit. From here on m_received makes OnBtnClick
// return early.
void UIPanel_Inviter::ShowReceived(const std::string& tag) {
    m_received = true;
    uiInput->interactable = false;
    uiInput->SetText(tag);
    hud::WriteTerm(lbl_OK, "TaskResult/Received");
    btn_OK->interactable = false;
}

void UIPanel_Inviter::OnBtnClick() {
    if (m_confirming || m_received)
        return;
    // Both tags are upper-cased so that case can't hide the player's own: typing "ab12" when one's
    // tag is "AB12" stops here. The upper-case form is also what is sent and saved.
    const std::string code = engine::ToUpper(uiInput->GetText());
    const std::string own = engine::ToUpper(Consts::SaveKey_MyselfTag.Get());
    // A player whose own tag isn't known yet can't confirm either, because the comparison would
    // mean nothing.
    if (code.empty() || own.empty() || code == own)
        return;
    m_confirming = true;
    btn_OK->interactable = false;
    FirebaseSystem::Instance().ExecuteCloudFunctionAsync(
        kConfirmFunction, engine::Json::Object({{"inviter_tag", code}}),
        Guard(this, [this, code](const std::string& reply) { OnConfirmed(code, reply); }),
        Guard(this, [this](const std::string&) { OnRefused(); }), kConfirmFunction);
}

// The code is the one sent, not what the field holds now, as the field can still be edited while
// the call runs.
void UIPanel_Inviter::OnConfirmed(const std::string& code, const std::string& reply) {
    m_confirming = false;
    const auto answer = engine::Json::TryParse(reply);
    // A reply that can't be read is neither a yes nor a no: nothing is paid, no message is shown,
    // and the button comes back for another try.
    if (!answer || !answer->IsObject() || !answer->Has("result")) {
        btn_OK->interactable = true;
        return;
    }
    if (answer->GetString("result") != "ok")
        return OnRefused();
    // The gems and the tag reach the store with the claim's name, and the cloud hears of it only after that: a kill
    // before the save is paid from the cloud's push, where the gems were lost, and a claim is never paid twice.
    ClaimedRewards::Instance().Pay(answer->GetString("claim_id"),
                                   [code, rewards = answer->GetString("rewards")] { PayReferral(code, rewards); });
    // m_confirming was cleared above, so m_received now takes over keeping the button shut.
    ShowReceived(code);
}

// Reached both when the call fails and when the cloud answers something other than "ok". The typed
// text stays, so the player can correct it and try again.
void UIPanel_Inviter::OnRefused() {
    m_confirming = false;
    btn_OK->interactable = true;
    Toast::Instance().ShowTip(ScriptLocalization::Get("Text/Referrer_Code_Error"), InfoTextColorID::Green);
}

// --- The invitations ---

void UIPanel_InviteFriend::Describe(Fields& fields) {
    // The bar, its text and the three buttons are used later without a null check, so they must be
    // bound before OnInitUI and OnShowUI run. The labels and tipsObj may be absent.
    UIPanelBase::Describe(fields);
    fields.Add("tipsBtn", tipsBtn);
    fields.Add("btn_Close", btn_Close);
    fields.Add("InviteBtn", InviteBtn);
    fields.Add("inviteProgressBar", inviteProgressBar);
    fields.Add("inviteProgressText", inviteProgressText);
    fields.Add("tipsObj", tipsObj);
    fields.Add("titleText", titleText);
    fields.Add("stepText_1", stepText_1);
    fields.Add("stepText_2", stepText_2);
    fields.Add("stepText_3", stepText_3);
    fields.Add("stepText_3_1", stepText_3_1);
    fields.Add("tipText", tipText);
    fields.Add("tipSubText", tipSubText);
    fields.Add("buttonText", buttonText);
    fields.Add("downText", downText);
}

void UIPanel_InviteFriend::OnInitUI() {
    UIPanelBase::OnInitUI();
    // The bar only displays progress; left interactable, it could be dragged away from the saved
    // count.
    inviteProgressBar->interactable = false;
    btn_Close->Clicked.Subscribe(this, &UIPanel_InviteFriend::CloseBtnClick);
    InviteBtn->Clicked.Subscribe(this, &UIPanel_InviteFriend::OnInviteButtonClick);
    tipsBtn->Clicked.Subscribe(this, &UIPanel_InviteFriend::TipsBtnClick);
}

Routine UIPanel_InviteFriend::OnShowUI() {
    // Read at each showing, so invitations counted since the last one appear. With nothing saved
    // it is 0.
    inviteCount = SaveUtils::GetInt(Consts::SaveKey_InviteFriendsCount, 0);
    const std::array<std::pair<Ref<engine::Text>, const char*>, 9> texts{{
        {titleText, "ScreenUI/Setting/InviteFriends/Title"},
        {stepText_1, "ScreenUI/Setting/Share"},
        {stepText_2, "ScreenUI/Setting/InviteFriends/Title"},
        {stepText_3, "ScreenUI/Setting/InviteFriends/Tip1"},
        {stepText_3_1, "ScreenUI/Setting/InviteFriends/Tip2"},
        {tipText, "ScreenUI/Setting/InviteFriends/Tip3"},
        {tipSubText, "ScreenUI/Setting/InviteFriends/Tip5"},
        {buttonText, "ScreenUI/Setting/Share"},
        {downText, "ScreenUI/Setting/InviteFriends/Tip4"},
    }};
    // A label that the layout doesn't have is skipped, and the rest are still written.
    for (const auto& [label, term] : texts) {
        if (label)
            hud::WriteTerm(label, term);
    }
    // Must come after inviteCount is read, since the bar and its text are drawn from it.
    RefreshInviteBar();
    return UIPanelBase::OnShowUI();
}

void UIPanel_InviteFriend::RefreshInviteBar() {
    // The maximum goes in first, so that the value is set against the right range.
    inviteProgressBar->SetMaxValue(totalInvitesNeeded);
    UpdateInviteProgress();
}

void UIPanel_InviteFriend::UpdateInviteProgress() {
    inviteProgressBar->SetValueWithoutNotice(static_cast<float>(inviteCount));
    // The count is written as it is, even past the goal: 7 invitations out of 5 needed would read
    // "7/5".
    inviteProgressText->SetText(std::to_string(inviteCount) + "/" + std::to_string(totalInvitesNeeded));
}

void UIPanel_InviteFriend::CheckInviteMilestones() {
    struct Milestone {
        int count;
        int gems;
        const char* reason;
    };
    static constexpr std::array<Milestone, 3> kMilestones{{
        {1, 10, "达成1次邀请，触发奖励"},
        {2, 30, "达成2次邀请，触发奖励"},
        {5, 100, "达成5次邀请，触发奖励"},
    }};
    for (const Milestone& milestone : kMilestones) {
        // Only an exact count pays, and one milestone at most: at 2 it credits 30 gems, without
        // the 10 for the first, and at 3 or 4 it credits nothing.
        if (milestone.count == inviteCount)
            Currencies::Credit(CurrencyID::Premium, milestone.gems, milestone.reason);
    }
}

void UIPanel_InviteFriend::TipsBtnClick() {
    // The same button opens and closes the tips, going by whether they are up now.
    if (tipsObj)
        tipsObj->SetActive(!tipsObj->IsActive());
}
