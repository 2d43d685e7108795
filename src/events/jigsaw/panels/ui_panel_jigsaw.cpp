/*
 * Runs the jigsaw's main panel and the small panel that pictures its last reward. Showing the main
 * panel draws the event's state in RefreshUI, scrolls the reward strip, then uncovers newly earned
 * pieces batch by batch; hiding it refreshes the HUD, which may have gone stale meanwhile. The
 * event singleton holds the progress, and the panel reads it afresh where it needs it. Rewards,
 * buttons, icons, checks and effects are matched by index, in the order of the config's
 * thresholds.
 */
#include "events/jigsaw/panels/ui_panel_jigsaw.h"

#include "economy/rewards/reward_pack_system.h"
#include "engine/async/wait.h"
#include "engine/canvas/rect_transform.h"
#include "engine/tween/tweens.h"
#include "events/jigsaw/activity_system_jigsaw.h"
#include "fx/components/component_overlay_drawn_object_icon.h"
#include "fx/tween/tween_components.h"
#include "garden/objects/drawn_object.h"
#include "platform/assets/asset_fetch_system.h"
#include "platform/time/timer_system.h"
#include "services/save/qz_save_load.h"
#include "settings/text/script_localization.h"
#include "ui/framework/countdown.h"
#include "ui/framework/pictures_ahead.h"
#include "ui/framework/toast.h"
#include "ui/framework/ui_global.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/common_ui_system.h"
#include "ui/hud/hud_parts.h"

REGISTER_COMPONENT(UIPanel_Jigsaw);
REGISTER_COMPONENT(UIPanel_Jigsaw_Info);

namespace {

using engine::Tweens;
using Jigsaw = ActivitySystem_Jigsaw;

// Gives null for an index past the end and for an empty entry alike, so a layout with fewer icons
// or buttons than there are rewards is filled as far as it goes.
template <class Item>
const Item* At(const std::vector<Item>& items, std::size_t index) {
    return index < items.size() && items[index] ? &items[index] : nullptr;
}

void SetEffect(const Ref<SceneObject>* shown, const Ref<ItemBreathTween>* breath, bool on) {
    if (shown)
        hud::Show(*shown, on);
    if (breath)
        (*breath)->SetEnabled(on);
}

void RefreshHud() {
    engine::RunContained("the jigsaw's HUD entries", [] {
        if (const auto hud = CommonUISystem::Instance()) {
            hud->ShowOrHideJigsaw();
            hud->RefreshJigsawProgress();
            hud->RefreshJigsawTaskProgress();
        }
    });
}

} // namespace

void UIPanel_Jigsaw::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("t_Title", t_Title);
    fields.Add("t_Desc", t_Desc);
    fields.Add("btn_Close", btn_Close);
    fields.Add("btn_Info", btn_Info);
    fields.Add("t_CountDown", t_CountDown);
    fields.Add("jigsawPictureRoot", jigsawPictureRoot);
    fields.Add("jigsawPieces", jigsawPieces);
    fields.Add("rewardRoot", rewardRoot);
    fields.Add("btns_Claim", btns_Claim);
    fields.Add("drawnObjectIcons", drawnObjectIcons);
    fields.Add("effect1", effect1);
    fields.Add("effect2", effect2);
    fields.Add("checkGOs", checkGOs);
    fields.Add("scrollRect", scrollRect);
    fields.Add("slider", slider);
    fields.Add("t_Progress", t_Progress);
}

void UIPanel_Jigsaw::OnInitUI() {
    UIPanelBase::OnInitUI();
    if (btn_Close)
        btn_Close->Clicked.Subscribe(this, &UIPanel_Jigsaw::HideSelf);
    if (btn_Info) {
        btn_Info->Clicked.Subscribe(this, [] { hud::OpenPopup(Jigsaw::Instance().Config_Jigsaw.UIPanel_Jigsaw_Info); });
    }
    strip.scrollView = scrollRect;
    // A missing button still takes a slot, as null, so that slot numbers stay in step with the
    // thresholds.
    for (const Ref<engine::Button>& button : btns_Claim) // the row's own children
        strip.slots.push_back(button ? button->Object() : nullptr);
}

// The picture under the covers is made once the panel shows: its pictures are read with the panel's own.
void UIPanel_Jigsaw::RowsToShow(pictures_ahead::Rows& rows) {
    if (const std::string& picture = Jigsaw::Instance().Config_Jigsaw.UI_Jigsaw_Picture; !picture.empty())
        rows.Template(picture);
}

// The order matters. The countdown is written before the base shows the panel, so no old text is
// seen. RefreshUI finishes before the scroll, and the uncovering comes last, so that the covers it
// animates have been set up. The reward row starts at -84, from where UnlockPiecesAsync slides it
// to 104.
Routine UIPanel_Jigsaw::OnShowUI() {
    RefreshCountDown();
    co_await UIPanelBase::OnShowUI();
    if (rewardRoot)
        engine::RectTransform::Of(rewardRoot)->SetAnchoredPosition({0, -84});
    co_await RefreshUI();
    TimerSystem::OnUpdatePerSecond.Subscribe(this, &UIPanel_Jigsaw::RefreshCountDown);
    ScrollViewToCurrentPos(true, {});
    co_await UnlockPiecesAsync();
}

Routine UIPanel_Jigsaw::OnHideUI() {
    // Pairs with the subscription in OnShowUI; without it, the timer would go on calling a hidden
    // panel.
    TimerSystem::OnUpdatePerSecond.Unsubscribe(this, &UIPanel_Jigsaw::RefreshCountDown);
    RefreshHud();
    co_await UIPanelBase::OnHideUI();
}

void UIPanel_Jigsaw::RefreshCountDown() {
    const Jigsaw& jigsaw = Jigsaw::Instance();
    const bool playing = jigsaw.ActivityState_ == ActivityState::Playing;
    countdown::Write(t_CountDown, playing ? jigsaw.openEvent.CurrentEnd() : std::nullopt);
}

Task<> UIPanel_Jigsaw::RefreshUI() {
    const Jigsaw& jigsaw = Jigsaw::Instance();
    if (jigsaw.ActivityState_ != ActivityState::Playing)
        co_return;
    const ActivityConfig_Jigsaw& config = jigsaw.Config_Jigsaw;
    hud::WriteTerm(t_Title, config.Title);
    hud::WriteTerm(t_Desc, config.Desc);

    // Without this, each showing would stack another picture on the last. The member is emptied
    // first, so it doesn't refer to a destroyed object while the new picture loads.
    if (_picture_GO)
        Destroy(std::exchange(_picture_GO, nullptr));
    if (jigsawPictureRoot && !config.UI_Jigsaw_Picture.empty()) {
        _picture_GO =
            co_await AddressableSystem::Instance().InstantiateAsync(config.UI_Jigsaw_Picture, jigsawPictureRoot);
        if (_picture_GO) {
            _picture_GO->SetLocalPosition(Vector3(0));
            _picture_GO->SetSiblingIndex(0); // beneath the covers
        }
    }
    // Covers are indexed from 0 but positions are numbered from 1: jigsawPieces[4] stays visible
    // until UnlockPos contains 5.
    for (std::size_t i = 0; i < jigsawPieces.size(); ++i)
        hud::Show(jigsawPieces[i], !jigsaw.Data_Jigsaw.UnlockPos.Contains(static_cast<int>(i) + 1));

    const std::vector<int> thresholds = config.RewardThresholds();
    for (std::size_t i = 0; i < thresholds.size(); ++i) {
        const int threshold = thresholds[i];
        const RewardPackContainer* rewards = config.RewardAt(threshold);
        if (const auto* holder = At(drawnObjectIcons, i); holder && rewards && rewards->Count() > 0)
            co_await DrawnObject::CreateIcon_ForUIAsync(
                UIGlobal::GetGiftRewardShowPrefabName(rewards->Rewards[0].Name()), *holder, true);
        if (const auto* check = At(checkGOs, i))
            hud::Show(*check, jigsaw.HasClaimReward(threshold));
        // Earlier handlers are removed first, since RefreshUI runs at each showing and one tap
        // would otherwise call OnClaim several times. The index is captured, not the threshold,
        // which OnClaim looks up again.
        if (const auto* button = At(btns_Claim, i)) {
            (*button)->Clicked.UnsubscribeAll(this);
            (*button)->Clicked.Subscribe(this, [this, i] { OnClaim(static_cast<int>(i)); });
        }
        SetEffect(At(effect1, i), At(effect2, i), jigsaw.CanClaimReward(threshold));
    }

    // The bar runs over the row: a share for each reward, and the step in progress written under its reward.
    const int count = jigsaw.Data_Jigsaw.JigsawCount;
    const int n = static_cast<int>(thresholds.size());
    for (const Ref<engine::Text>& label : t_Progress)
        hud::Show(label ? label->Object() : nullptr, false);
    // The empty list is tested first, because back() on an empty vector is undefined. A finished
    // or empty track shows a full bar and no step label.
    if (n == 0 || count >= config.TotalJigsaw || count >= thresholds.back()) {
        if (slider)
            slider->SetValueWithoutNotice(1);
        co_return;
    }
    // With thresholds 10, 30 and 60 and a count of 20, the first threshold not below it is 30, so
    // k is 1. The step runs from 10 to 30: the fraction is 0.5, the bar stands at 1/3 + 0.5/3 =
    // 0.5 and the label reads 10/20. The binary search needs the thresholds in ascending order.
    const auto k = static_cast<std::size_t>(std::ranges::lower_bound(thresholds, count) - thresholds.begin());
    const int previous = k == 0 ? 0 : thresholds[k - 1];
    const float fraction =
        std::clamp(static_cast<float>(count - previous) / static_cast<float>(thresholds[k] - previous), 0.0f, 1.0f);
    if (slider)
        slider->SetValueWithoutNotice(static_cast<float>(k) / n + fraction / n);
    if (const auto* label = At(t_Progress, k)) {
        hud::Show((*label)->Object(), true);
        hud::Write(*label, fmt::format("{0}/{1}", count - previous, thresholds[k] - previous));
    }
}

// A tap claims the reward if TryClaimReward agrees, and otherwise opens the info window for the
// pack's first item. The index is checked again here, as the thresholds are read anew at each tap.
void UIPanel_Jigsaw::OnClaim(int index) {
    Jigsaw& jigsaw = Jigsaw::Instance();
    const std::vector<int> thresholds = jigsaw.Config_Jigsaw.RewardThresholds();
    if (index < 0 || index >= static_cast<int>(thresholds.size()))
        return;
    const std::size_t i = static_cast<std::size_t>(index);
    const RewardPackContainer* rewards = jigsaw.Config_Jigsaw.RewardAt(thresholds[i]);
    if (!rewards)
        return;
    // What the prize pays and its mark as taken reach the store in one commit, where a kill before the next save kept
    // the mark and lost the gems.
    bool taken = false;
    QzSaveLoad::SaveTogether([&] {
        taken = jigsaw.TryClaimReward(thresholds[i]);
        if (taken)
            RewardPackSystem::Instance().GiveReward(*rewards, true);
    });
    if (taken) {
        if (const auto* check = At(checkGOs, i))
            hud::Show(*check, true);
        SetEffect(At(effect1, i), At(effect2, i), false);
        return;
    }
    if (rewards->Count() > 0)
        UIGlobal::ShowDrawnObjectInfoWindow(rewards->Rewards[0].Name());
}

Task<> UIPanel_Jigsaw::UnlockPiecesAsync() {
    co_await WaitSeconds(0.3f, _token);
    if (rewardRoot) {
        Tweens::KillOn(rewardRoot);
        if (const Ref<engine::RectTransform> rect = engine::RectTransform::Of(rewardRoot))
            Tweens::To(rect, &engine::RectTransform::AnchoredPosition, &engine::RectTransform::SetAnchoredPosition,
                       Vector2(rect->AnchoredPosition().x, 104), 0.3f);
    }
    Jigsaw& jigsaw = Jigsaw::Instance();
    std::vector<int> positions;
    std::string tip;
    while (jigsaw.TryUnlockJigsaw(positions, tip)) {
        for (const int position : positions) {
            // Positions are numbered from 1. A position of 0 would become a huge index after the
            // cast, for which At gives null, so it is skipped.
            const auto* cover = At(jigsawPieces, static_cast<std::size_t>(position - 1));
            if (!cover)
                continue;
            // The lambda copies this Ref, since it runs after the loop's own variables are gone.
            const Ref<SceneObject> piece = *cover;
            Tweens::KillOn(piece);
            Tweens::Punch(piece, engine::Placement::LocalPosition, Vector3(6, 3, 0), 1).OnComplete([piece] {
                hud::Show(piece, false);
            });
        }
        co_await WaitSeconds(0.3f, _token);
        if (!tip.empty()) {
            Toast::Instance().ShowTip(ScriptLocalization::Get(tip), InfoTextColorID::Green);
            co_await WaitSeconds(1.5f, _token);
        }
    }
}

// The level is the number of thresholds below the count: with 10, 30 and 60, a count of 40 gives
// 2. From the last threshold or TotalJigsaw on, it is the number of all thresholds.
void UIPanel_Jigsaw::CalculateProgress(int& currentLevel, int& totalLevel, int& currentPointInLevel,
                                       int& levelPoint) const {
    const Jigsaw& jigsaw = Jigsaw::Instance();
    const std::vector<int> thresholds = jigsaw.Config_Jigsaw.RewardThresholds();
    const int count = jigsaw.Data_Jigsaw.JigsawCount;
    totalLevel = static_cast<int>(thresholds.size());
    currentLevel = currentPointInLevel = 0;
    levelPoint = 1;
    if (thresholds.empty() || count >= jigsaw.Config_Jigsaw.TotalJigsaw || count >= thresholds.back()) {
        currentLevel = totalLevel;
        return;
    }
    currentLevel = static_cast<int>(std::ranges::lower_bound(thresholds, count) - thresholds.begin());
}

// Takes its level from CalculateProgress as the scroll below does, so both aim at the same slot.
float UIPanel_Jigsaw::CalculateCanCollectedPosX() {
    int level = 0, total = 0, inLevel = 0, levelPoint = 0;
    CalculateProgress(level, total, inLevel, levelPoint);
    return strip.CalculateCanCollectedPosX(level);
}

void UIPanel_Jigsaw::ScrollViewToCurrentPos(bool first, std::function<void()> finishCB) {
    int level = 0, total = 0, inLevel = 0, levelPoint = 0;
    CalculateProgress(level, total, inLevel, levelPoint);
    strip.ScrollViewToCurrentPos(level, first, std::move(finishCB));
}

// --- The grand prize ---

void UIPanel_Jigsaw_Info::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("icon", icon);
    fields.Add("btnClose", btnClose);
}

void UIPanel_Jigsaw_Info::OnInitUI() {
    UIPanelBase::OnInitUI();
    if (btnClose)
        btnClose->Clicked.Subscribe(this, &UIPanel_Jigsaw_Info::HideSelf);
}

// The icon is awaited before the base shows the panel, so the panel doesn't appear without it. The
// pack pictured is the last in the order the config's rewards are walked, with no comparison of
// thresholds.
Routine UIPanel_Jigsaw_Info::OnShowUI() {
    const ActivityConfig_Jigsaw& config = ActivitySystem_Jigsaw::Instance().Config_Jigsaw;
    const RewardPackContainer* last = nullptr;
    if (config.Rewards) {
        for (const auto& [threshold, rewards] : *config.Rewards)
            last = &rewards; // the last written
    }
    if (icon && last && last->Count() > 0)
        co_await DrawnObject::CreateIcon_ForUIAsync(UIGlobal::GetGiftRewardShowPrefabName(last->Rewards[0].Name()),
                                                    icon, false);
    co_await UIPanelBase::OnShowUI();
}
