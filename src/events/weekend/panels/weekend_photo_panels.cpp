// The photo desk of the first weekend theme, its help, and the step rewards of the photo credits.

#include "engine/values/format.h"
#include "events/weekend/activity_system_weekend.h"
#include "events/weekend/panels/weekend_panels.h"
#include "fx/components/component_overlay_drawn_object_icon.h"
#include "fx/tween/tween_components.h"
#include "garden/objects/drawn_object.h"
#include "ui/framework/ui_global.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/hud_parts.h"
#include "ui/widgets/image_switchers.h"

// Shows photo discovery credits in two panels, which both read the credits and the reward rows
// from the weekend system and keep no copy of either. The desk looks up the row the credits fall
// in, fills its counter, bar and icon from it, then unlocks the photos; its buttons open the help
// and the step rewards. The step rewards panel picks the current row by the same rule and hands
// each row to a slot, whose tap goes back to the weekend system to claim. Icons are created by
// coroutines, so text and bars can be in place before their pictures.
REGISTER_COMPONENT(UIPanel_Weekend1_Desk);
REGISTER_COMPONENT(UIPanel_Weekend1_PhotoHelp);
REGISTER_COMPONENT(Item_StepReward);
REGISTER_COMPONENT(UIPanel_StepRewards);

using hud::Show, hud::Write;

namespace {

using Weekend = ActivitySystem_Weekend;

void Open(const char* panel) {
    UISystem::Instance().ShowUI(MakeShared<UIPanelDataBase>(panel));
}

// Where the credits stand in a row's span; a span of nothing is full once there are credits at all.
float ShareOf(int credits, const PhotoCreditReward& row) {
    const int span = row.point - row.start_point;
    if (span <= 0)
        return credits > 0 ? 1 : 0;
    return static_cast<float>(credits - row.start_point) / static_cast<float>(span);
}

// Both numbers count from the row's start, not from zero: 130 credits in a row from 100 to 250
// read "30/150", in step with ShareOf.
std::string ProgressText(int credits, const PhotoCreditReward& row) {
    return engine::Format("{0}/{1}", credits - row.start_point, row.point - row.start_point);
}

// The free rewards of the tiers from the last one back, one to a holder.
Task<> ShowLastTiers(std::vector<Ref<Component_Overlay_DrawnObjectIcon>> holders) {
    const Weekend& weekend = Weekend::Instance();
    if (!weekend.HasConfig || !weekend.Config_Weekend.Rewards)
        co_return;
    // A copy, because the loop suspends at each icon and must not depend on the config staying the
    // same in between.
    const auto tiers = *weekend.Config_Weekend.Rewards;
    const int count = static_cast<int>(tiers.size());
    for (int i = 0; i < static_cast<int>(holders.size()) && count - 1 - i >= 0; ++i)
        co_await DrawnObject::CreateIcon_ForUIAsync(
            UIGlobal::GetGiftRewardShowPrefabName(tiers[count - 1 - i].freePrefabName), holders[i], false);
}

} // namespace

// --- The desk ---

void UIPanel_Weekend1_Desk::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("btn_close", btn_close);
    fields.Add("btn_Help", btn_Help);
    fields.Add("btns_Claim", btns_Claim);
    fields.Add("photoContainer", photoContainer);
    fields.Add("drawnObjectIcons", drawnObjectIcons);
    fields.Add("drawnObjectIconNumText", drawnObjectIconNumText);
    fields.Add("slider", slider);
    fields.Add("t_ProgressText", t_ProgressText);
    fields.Add("photoDesks", photoDesks);
}

void UIPanel_Weekend1_Desk::OnInitUI() {
    UIPanelBase::OnInitUI();
    btn_close->Clicked.Subscribe(this, &UIPanel_Weekend1_Desk::HideSelf);
    btn_Help->Clicked.Subscribe(this, [] { Open("UIPanel_Weekend1_PhotoHelp"); });
    btns_Claim->Clicked.Subscribe(this, [] { Open("UIPanel_StepRewards"); });
}

// The counter and bar are filled before the base class shows the panel; the photos wait until that
// has finished, so an unlock does not start ahead of it.
Routine UIPanel_Weekend1_Desk::OnShowUI() {
    UnlockPiecesAsync();
    co_await UIPanelBase::OnShowUI();
    TrySetUnlockPhotos();
}

void UIPanel_Weekend1_Desk::UnlockPiecesAsync() {
    Weekend& weekend = Weekend::Instance();
    const int credits = weekend.GetPhotoDiscoveryCredits();
    const std::vector<PhotoCreditReward>& rows = weekend.GetPhotoCreditRewards();
    // From the last row back, so that a total on the border of two rows counts in the later one.
    PhotoCreditReward current;
    // With rows 0 to 100 and 100 to 250, exactly 100 credits match the second row first and show
    // "0/150".
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        if (row->start_point <= credits && credits <= row->point) {
            current = *row;
            // Not awaited, so the progress text and the bar below do not wait for the icon. The
            // name is passed by value and lives on in the coroutine.
            AddDrawnObjectIcon(row->name, row->num);
            break;
        }
    }
    Write(t_ProgressText, ProgressText(credits, current));
    if (slider)
        slider->SetNormalizedValue(ShareOf(credits, current));
}

Task<> UIPanel_Weekend1_Desk::AddDrawnObjectIcon(std::string rewardName, int num) {
    co_await DrawnObject::CreateIcon_ForUIAsync(UIGlobal::GetGiftRewardShowPrefabName(rewardName), drawnObjectIcons,
                                                true);
    // Reached once the icon call has finished. A count below 1 hides the text, while a single
    // reward still reads "X1", unlike in the step rewards panel.
    Show(drawnObjectIconNumText, num >= 1);
    if (num >= 1)
        Write(drawnObjectIconNumText, "X" + std::to_string(num));
}

void UIPanel_Weekend1_Desk::TrySetUnlockPhotos() {
    Weekend& weekend = Weekend::Instance();
    for (const Ref<UnlockImageFullHide>& photo : photoDesks) {
        if (!photo)
            continue;
        const int status = weekend.GetPhotoStatus(photo->prefabName);
        // Status 2 plays the unlock and records the photo as seen from its callback; status 1 goes
        // straight to the unlocked look. With any other status the photo stays as it is.
        if (status == 2) {
            photo->Unlock([photo] {
                if (Weekend::Instance().TrySetSawPhoto(photo->prefabName) && photo)
                    photo->SetUnLocked();
            });
        } else if (status == 1) {
            photo->SetUnLocked();
        }
    }
}

// --- Its help ---

void UIPanel_Weekend1_PhotoHelp::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("btnClose", btnClose);
    fields.Add("drawnObjectIcon", drawnObjectIcon);
}

void UIPanel_Weekend1_PhotoHelp::OnInitUI() {
    UIPanelBase::OnInitUI();
    btnClose->Clicked.Subscribe(this, &UIPanel_Weekend1_PhotoHelp::HideSelf);
}

Routine UIPanel_Weekend1_PhotoHelp::OnShowUI() {
    co_await UIPanelBase::OnShowUI();
    co_await ShowLastTiers(drawnObjectIcon);
}

// --- The step rewards ---

void WeekendStepSlot::Describe(Fields& fields) {
    fields.Add("yellowBg", yellowBg);
    fields.Add("blueBg", blueBg);
    fields.Add("drawnObjectIcon", drawnObjectIcon);
    fields.Add("t_Count", t_Count);
    fields.Add("t_ItemIndex", t_ItemIndex);
    fields.Add("checkIcon", checkIcon);
    fields.Add("lockIcon", lockIcon);
    fields.Add("effect1", effect1);
    fields.Add("effect2", effect2);
    fields.Add("btn_Claim", btn_Claim);
}

// The holder is tested again after the wait, since the slot that owns it may be gone by the time
// the icon is ready. An empty reward name leaves the holder as it was.
Task<> WeekendStepSlot::FillIcon(std::string reward, Ref<Component_Overlay_DrawnObjectIcon> holder, bool alignToBottom,
                                 int num) {
    if (reward.empty() || !holder)
        co_return;
    co_await DrawnObject::CreateIcon_ForUIAsync(UIGlobal::GetGiftRewardShowPrefabName(reward), holder, alignToBottom);
    if (holder)
        holder->FillInfiniteText(num);
}

// The index counts from 0 and the label from 1. Yellow and blue exclude each other: a claimed or
// ready step is yellow, any other is blue with the lock.
void WeekendStepSlot::ShowStep(int index, const std::string& count, bool canClaim, bool claimed, bool pulse) {
    Write(t_ItemIndex, engine::Format("{0}", index + 1));
    Write(t_Count, count);
    Show(checkIcon, claimed);
    Show(effect1, canClaim);
    if (effect2)
        effect2->SetEnabled(pulse);
    Show(yellowBg, claimed || canClaim);
    Show(blueBg, !claimed && !canClaim);
    Show(lockIcon, !claimed && !canClaim);
}

Task<> Item_StepReward::SetUI(int index, int /*threshold*/, std::string rewardName, int rewardNum, bool canClaim,
                              bool claimed) {
    // The caller's canClaim only says that the credits reach the row's end, so it stays true after
    // claiming; the pulse therefore also needs the step to be unclaimed.
    ShowStep(index, UIGlobal::GetGiftRewardShowCount(rewardName, rewardNum), canClaim, claimed, canClaim && !claimed);
    if (btn_Claim) {
        // A slot is filled again at each refresh. Without clearing, old handlers would pile up and
        // one tap would run them all.
        btn_Claim->Clicked.Clear();
        if (claimed || !canClaim)
            btn_Claim->Clicked.Subscribe(this, [rewardName] { UIGlobal::ShowDrawnObjectInfoWindow(rewardName); });
        else
            btn_Claim->Clicked.Subscribe(this,
                                         [index] { Weekend::Instance().TryClaimWeekend1PhotoCreditReward(index); });
    }
    co_await FillIcon(rewardName, drawnObjectIcon, false, rewardNum);
}

void UIPanel_StepRewards::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("t_Title", t_Title);
    fields.Add("t_Desc", t_Desc);
    fields.Add("btn_Close", btn_Close);
    fields.Add("scrollRect_PointsReward", scrollRect_PointsReward);
    fields.Add("UI_PointsRewards", UI_PointsRewards);
    fields.Add("slider_PointsProgress", slider_PointsProgress);
    fields.Add("t_PointsProgress", t_PointsProgress);
    fields.Add("drawnObjectIcon", drawnObjectIcon);
    fields.Add("drawnObjectNum", drawnObjectNum);
}

void UIPanel_StepRewards::OnInitUI() {
    UIPanelBase::OnInitUI();
    btn_Close->Clicked.Subscribe(this, &UIPanel_StepRewards::HideSelf);
}

Routine UIPanel_StepRewards::OnShowUI() {
    hud::WriteTerm(t_Title, "Script/Event_OrbRewardsLable");
    hud::WriteTerm(t_Desc, "Sidejob1/Photo_2");
    co_await UIPanelBase::OnShowUI();
    RefreshPointsReward();
}

// Runs over all rows, even those without a slot, because the current row may be one of them.
void UIPanel_StepRewards::RefreshPointsReward() {
    Weekend& weekend = Weekend::Instance();
    const int credits = weekend.GetPhotoDiscoveryCredits();
    const std::vector<PhotoCreditReward>& rows = weekend.GetPhotoCreditRewards();
    PhotoCreditReward current;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const PhotoCreditReward& row = rows[i];
        // No break here, so the last matching row wins. On a shared border this picks the later
        // row, as the desk's backward search does.
        if (row.start_point <= credits && credits <= row.point)
            current = row;
        if (i < UI_PointsRewards.size() && UI_PointsRewards[i])
            UI_PointsRewards[i]->SetUI(static_cast<int>(i), 0, row.name, row.num, credits >= row.point,
                                       weekend.HasWeekend1PhotoCreditClaimed(static_cast<int>(i)));
    }
    // Slots without a row are hidden; with four rows and six slots, those at index 4 and 5 go.
    for (std::size_t i = rows.size(); i < UI_PointsRewards.size(); ++i)
        Show(UI_PointsRewards[i], false);
    Write(t_PointsProgress, ProgressText(credits, current));
    if (slider_PointsProgress)
        slider_PointsProgress->SetNormalizedValue(ShareOf(credits, current));
    WeekendStepSlot::FillIcon(current.name, drawnObjectIcon, false, current.num);
    // A single reward shows no number here; from two on it reads "X2" and so forth.
    Show(drawnObjectNum, current.num > 1);
    if (current.num > 1)
        Write(drawnObjectNum, "X" + std::to_string(current.num));
}
