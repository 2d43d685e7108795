/*
 * Drives three pieces of interface around the gold pass: a celebration that refuses to close until
 * its intro is done, a confirmation whose words, layout and callbacks come from a data object, and
 * markers for a win streak. The celebration's intro is a separate routine that shares the canClose
 * flag with the backdrop's handler. The confirmation copies its data before the base class shows
 * it, so both click handlers use the panel's own callbacks.
 */
#include "events/points/panels/gold_pass_panels.h"

#include "engine/rig/rig.h"
#include "engine/tween/tweens.h"
#include "events/points/activity_system_grape_harvest.h"
#include "match3/level/hud/match3_ui_top_bar.h"
#include "settings/audio/audio_manager.h"
#include "settings/device/vibrate_system.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/hud_parts.h"

using engine::Tweens, hud::Show, hud::Write;

REGISTER_COMPONENT(UIPanel_Activity_BuyTicket);
REGISTER_COMPONENT(UIPanel_BuyFindTreasureGoldPass);
REGISTER_COMPONENT(UI_GrapeHarvest_FailTip);

namespace {

constexpr float kEffectSeconds = 0.1f;
constexpr float kFadeInSeconds = 0.2f;
constexpr float kShrinkSeconds = 0.15f;
constexpr float kFadeOutSeconds = 0.12f;

} // namespace

// --- The celebration ---

void UIPanel_Activity_BuyTicket::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("skeletonGraphic", skeletonGraphic);
    fields.Add("effectTran", effectTran);
}

void UIPanel_Activity_BuyTicket::OnInitUI() {
    UIPanelBase::OnInitUI();
    // Clearing first leaves this handler as the backdrop's only one; an earlier one that closes
    // without asking would get round canClose.
    _maskCloseBtn->Clicked.Clear();
    _maskCloseBtn->Clicked.Subscribe(this, [this] {
        if (canClose)
            HideSelf();
    });
}

Routine UIPanel_Activity_BuyTicket::OnShowUI() {
    // Effect and rig are hidden before the intro starts, or they could be seen at full size until
    // ShowAnim reaches them 0.15 s in. The intro is not awaited, so it runs while the base class
    // brings the panel up.
    effectTran->SetActive(false);
    skeletonGraphic->Object()->SetLocalScale(Vector3(0));
    AudioManager::Instance()->Play(AudioManager::ui_victory);
    VibrateSystem::Haptic(HapticType::LightImpact);
    StartRoutine(ShowAnim());
    co_await UIPanelBase::OnShowUI();
}

// The backdrop stays inert for the first 1.25 s.
Routine UIPanel_Activity_BuyTicket::ShowAnim() {
    canClose = false;
    co_await WaitSeconds(0.15f);
    // A shrink left over from HideTween could still be working on this scale and would fight the
    // new growth from 0 to 1.
    Tweens::KillOn(effectTran);
    effectTran->SetLocalScale(Vector3(0));
    effectTran->SetActive(true);
    Tweens::Scale(effectTran, 1, kEffectSeconds);
    skeletonGraphic->Object()->SetLocalScale(Vector3(0.6f));
    skeletonGraphic->Play("1appear");
    skeletonGraphic->Queue("1daiji", true);
    co_await WaitSeconds(0.1f);
    co_await WaitSeconds(1);
    canClose = true;
}

float UIPanel_Activity_BuyTicket::ShowTween() {
    Tweens::KillOn(_mainGroup);
    _mainGroup->alpha = 0;
    Tweens::Fade(_mainGroup, 1, kFadeInSeconds);
    return kFadeInSeconds;
}

// Rig and effect shrink over 0.15 s while the group fades over 0.12 s; the wait of 0.201 s
// outlasts both, so they can finish before the routine returns. The tracks are cleared only once
// the rig has shrunk to nothing.
Routine UIPanel_Activity_BuyTicket::HideTween() {
    Tweens::Scale(skeletonGraphic->Object(), 0, kShrinkSeconds).OnComplete(Guard(this, [this] {
        skeletonGraphic->ClearTracks();
    }));
    Tweens::Scale(effectTran, 0, kShrinkSeconds);
    Tweens::KillOn(_mainGroup);
    Tweens::Fade(_mainGroup, 0, kFadeOutSeconds);
    co_await WaitSeconds(0.201f);
}

Routine UIPanel_Activity_BuyTicket::OnHideUI() {
    if (const auto topBar = UISystem::Instance().TryGetUI<Match3UI_TopBar>(Match3UI_TopBar::kName))
        topBar->ShowSkipBtn(true);
    co_await UIPanelBase::OnHideUI();
}

// --- The confirmation ---

void UIPanel_BuyFindTreasureGoldPass::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("btn_Close", btn_Close);
    fields.Add("titleLabel", titleLabel);
    fields.Add("bodyDesc", bodyDesc);
    fields.Add("btn_Blue", btn_Blue);
    fields.Add("costLabel", costLabel);
    fields.Add("btn_Green", btn_Green);
    fields.Add("missionSpriteGO", missionSpriteGO);
    fields.Add("goldPassIconGO", goldPassIconGO);
}

void UIPanel_BuyFindTreasureGoldPass::OnInitUI() {
    UIPanelBase::OnInitUI();
    btn_Close->Clicked.Subscribe(this, &UIPanel_BuyFindTreasureGoldPass::ClickCloseBtn);
    btn_Blue->Clicked.Subscribe(this, &UIPanel_BuyFindTreasureGoldPass::ClickBuyBtn);
    btn_Green->Clicked.Subscribe(this, &UIPanel_BuyFindTreasureGoldPass::ClickBuyBtn);
}

Routine UIPanel_BuyFindTreasureGoldPass::OnShowUI() {
    // Without data of this type the panel keeps the words, layout and callbacks it already has.
    if (const auto data = DataAs<UIPanelData_BuyFindTreasureGoldPass>())
        InitFromDefinition(*data);
    co_await UIPanelBase::OnShowUI();
}

void UIPanel_BuyFindTreasureGoldPass::InitFromDefinition(const UIPanelData_BuyFindTreasureGoldPass& data) {
    Write(titleLabel, data.titleStr);
    Write(bodyDesc, data.bodyStr);
    Write(costLabel, data.costStr);
    buyCB = data.buyCB;
    quitCB = data.quitCB;
    isShowGoldPassCost = data.isShowGoldPassCost;
    isShowGoldPassInfo = data.isShowGoldPassInfo;
    isShowMission = data.isShowMission;
    // The first flag that is set chooses; none leaves the layout as it is.
    const auto choose = [this](bool mission, bool passIcon, bool blue, bool green) {
        Show(missionSpriteGO, mission);
        Show(goldPassIconGO, passIcon);
        Show(btn_Blue, blue);
        Show(btn_Green, green);
    };
    // With cost and info both set, cost wins: pass icon and blue button show, mission picture and
    // green button hide.
    if (isShowGoldPassCost)
        choose(false, true, true, false);
    else if (isShowGoldPassInfo)
        choose(false, true, false, true);
    else if (isShowMission)
        choose(true, false, false, true);
}

void UIPanel_BuyFindTreasureGoldPass::ClickBuyBtn() {
    // The hide is requested before buyCB runs; ClickCloseBtn works the other way round and calls
    // quitCB first.
    UISystem::Instance().HideUI(Ref<UIBase>(this));
    if (buyCB)
        buyCB();
}

void UIPanel_BuyFindTreasureGoldPass::ClickCloseBtn() {
    if (quitCB)
        quitCB();
    UISystem::Instance().HideUI(Ref<UIBase>(this));
}

// --- The streak warning ---

void UI_GrapeHarvest_FailTip::Describe(Fields& fields) {
    fields.Add("propsGO", propsGO);
}

void UI_GrapeHarvest_FailTip::OnEnabled() {
    const ActivitySystem_GrapeHarvest& harvest = ActivitySystem_GrapeHarvest::Instance();
    const bool playing = harvest.ActivityState_ == ActivityState::Playing;
    // The streaks at which the entry panel grants one to four more pieces.
    constexpr int kSteps[] = {1, 3, 5, 7};
    // The comparison is strict: a streak of 1 lights nothing, 4 lights the first two markers
    // (above 1 and 3), and all four need at least 8. The loop ends at the shorter list, so a
    // template may hold fewer markers.
    for (std::size_t i = 0; i < propsGO.size() && i < std::size(kSteps); ++i)
        Show(propsGO[i], playing && harvest.ContinueWinCount > kSteps[i]);
}
